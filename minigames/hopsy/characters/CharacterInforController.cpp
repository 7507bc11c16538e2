#include "minigames/hopsy/characters/CharacterInforController.h"

#include "engine/io/PlayerPrefs.h"
#include "minigames/hopsy/services/ServicesManager.h"

namespace Tidewell {

void CharacterInforController::VisitFields(eng::FieldVisitor& f) {
    f("characterName", characterName);
    f("characterPrice", characterPrice);
    f("meshFilters", meshFilters);
    f("meshRenders", meshRenders);
    f("SequenceNumber", m_sequenceNumber);
}

bool CharacterInforController::IsUnlocked() const { return eng::PlayerPrefs::GetInt(characterName, 0) == 1; }

std::shared_ptr<eng::Material> CharacterInforController::Material() const {
    eng::MeshRenderer* renderer = GetMeshRender(0);
    return renderer ? renderer->sharedMaterial() : nullptr;
}

eng::MeshFilter* CharacterInforController::GetMeshFilter(int index) const {
    if (index < 0 || index >= static_cast<int>(meshFilters.size())) return nullptr;
    return meshFilters[static_cast<size_t>(index)].get();
}

eng::MeshRenderer* CharacterInforController::GetMeshRender(int index) const {
    if (index < 0 || index >= static_cast<int>(meshRenders.size())) return nullptr;
    return meshRenders[static_cast<size_t>(index)].get();
}

void CharacterInforController::OnSetup() {
    if (!eng::PlayerPrefs::HasKey(characterName)) eng::PlayerPrefs::SetInt(characterName, characterPrice == 0 ? 1 : 0);
}

void CharacterInforController::Unlock() {
    ServicesManager::PlaySound(&SoundManager::unlock);
    if (ServicesManager::Instance && ServicesManager::Instance->RewardCoinManager())
        ServicesManager::Instance->RewardCoinManager()->RemoveTotalCoins(kRemoveCoinsDelay, characterPrice);
    eng::PlayerPrefs::SetInt(characterName, 1);
    eng::PlayerPrefs::Save();
}

void CharacterInforController::Dress(eng::MeshFilter& filter, eng::MeshRenderer& renderer) const {
    if (eng::MeshFilter* own = GetMeshFilter(0)) {
        filter.primitive = own->primitive;
        filter.sides = own->sides;
        filter.sharedMesh = own->current();
    }
    if (auto material = Material()) renderer.sharedMaterial(material);
}

}  // namespace Tidewell
