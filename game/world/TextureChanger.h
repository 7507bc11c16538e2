#pragma once
// A room object whose texture the player cycles: its list of textures, the renderers that show it
// and which of their material slots changes. The choice is stored under "Texture" + ObjectID
// (with "TextureFirst" + ObjectID = 3 once anything was chosen) and put back when the scene starts.
//
//   Start     the manager; the stored texture, if one was ever chosen and is still in the list
//   OnPress   becomes the manager's texture changer and shows only the texture button
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/world/ObjectChanger.h"

namespace cat {

class TextureChanger : public ObjectChanger {
    PAW_COMPONENT(TextureChanger)
    std::vector<std::shared_ptr<eng::Texture2D>> textures;
    std::vector<eng::Ref<eng::MeshRenderer>> targetRenderers;
    int32_t materialIndex = 0;
    // What the first target shows now (for the inspector; not designer-set).
    std::shared_ptr<eng::Texture> shownTexture;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnPress() override;
    // Shows entry id and stores the choice; an id outside the list changes nothing.
    void UpdateTexture(int32_t id);
    int32_t LastIndex() const { return static_cast<int32_t>(textures.size()) - 1; }

protected:
    void Start() override;

private:
    void Apply(int32_t id);
};

}  // namespace cat
