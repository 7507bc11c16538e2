#pragma once
// One character the ball can wear: its name (also its stored key: 1 unlocked, 0 locked), its
// price (0 = free, unlocked from the start), and the meshes and renderers that make its look.
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class CharacterInforController : public eng::Behaviour {
    PAW_COMPONENT(CharacterInforController)
    static constexpr float kRemoveCoinsDelay = 0.2f;

    std::string characterName;
    int32_t characterPrice = 0;
    std::vector<eng::Ref<eng::MeshFilter>> meshFilters;
    std::vector<eng::Ref<eng::MeshRenderer>> meshRenders;

    void VisitFields(eng::FieldVisitor& f) override;

    const std::string& CharacterName() const { return characterName; }
    int CharacterPrice() const { return characterPrice; }
    int SequenceNumber() const { return m_sequenceNumber; }
    void SetSequenceNumber(int number) { m_sequenceNumber = number; }
    bool IsUnlocked() const;
    std::shared_ptr<eng::Material> Material() const;
    eng::MeshFilter* GetMeshFilter(int index) const;
    eng::MeshRenderer* GetMeshRender(int index) const;

    // Writes the initial lock state when the store has none: free characters start unlocked.
    void OnSetup();
    // Buys the character: the unlock sound, the price counted off the wallet after 0.2 s, and
    // the unlocked state stored at once.
    void Unlock();

    // Copies this character's first mesh and first material onto another object's look.
    void Dress(eng::MeshFilter& filter, eng::MeshRenderer& renderer) const;

private:
    int m_sequenceNumber = 0;
};

}  // namespace Tidewell
