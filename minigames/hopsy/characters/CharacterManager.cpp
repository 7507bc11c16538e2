#include "minigames/hopsy/characters/CharacterManager.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/views/CharacterViewController.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

void CharacterManager::Awake() { eng::InstanceSlot::TakeOver(Instance, this); }

void CharacterManager::OnDestroy() { eng::InstanceSlot::Release(Instance, this); }

void CharacterManager::Start() {
    ViewManager::SceneDone(kSceneName);
    CharacterContainer* container = ServicesManager::Instance ? ServicesManager::Instance->CharacterContainer() : nullptr;
    CharacterViewController* panel = ViewManager::Instance ? ViewManager::Instance->CharacterViewController() : nullptr;
    if (!container) return;
    int selected = container->ClampedSelectedIndex();
    const auto& templates = container->CharacterInforControllers();
    for (size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) continue;
        eng::GameObject* copy = eng::Instantiate(templates[i]->gameObject(), &transform());
        copy->transform().localPosition(eng::Vector3::zero());
        copy->transform().localRotation(eng::Quaternion::identity());
        auto* character = copy->GetComponent<CharacterInforController>();
        character->SetSequenceNumber(static_cast<int>(i));
        character->OnSetup();
        copy->SetActive(false);
        listCharacterInforControl.emplace_back(character);
        if (panel) panel->CreateCharacterItem(character->CharacterName());
    }
    if (selected < static_cast<int>(listCharacterInforControl.size()) && listCharacterInforControl[static_cast<size_t>(selected)]) {
        CharacterInforController* shown = listCharacterInforControl[static_cast<size_t>(selected)].get();
        shown->gameObject().SetActive(true);
        if (panel) panel->HandleOnSelectCharacterItem(shown);
    }
}

void CharacterManager::Update() {
    transform().Rotate(eng::Vector3(0, kTurnSpeed * eng::Time::deltaTime(), 0));
}

void CharacterManager::OnSelectedCharacter(const std::string& charName) {
    CharacterViewController* panel = ViewManager::Instance ? ViewManager::Instance->CharacterViewController() : nullptr;
    for (auto& character : listCharacterInforControl) {
        if (!character) continue;
        bool chosen = character->CharacterName() == charName;
        character->gameObject().SetActive(chosen);
        if (chosen && panel) panel->HandleOnSelectCharacterItem(character.get());
    }
}

}  // namespace Tidewell
