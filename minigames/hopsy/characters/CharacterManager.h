#pragma once
// The character scene: a copy of every character turning slowly on show, the one picked in the
// list shown, the others hidden.
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/characters/CharacterInforController.h"

namespace Tidewell {

class CharacterManager : public eng::Behaviour {
    PAW_COMPONENT_AS(CharacterManager, "Tidewell.CharacterManager")
    static inline eng::Ref<CharacterManager> Instance;
    static constexpr const char* kSceneName = "Hopsy_Character";
    static constexpr float kTurnSpeed = 10.0f;  // degrees per second

    std::vector<eng::Ref<CharacterInforController>> listCharacterInforControl;

    void VisitFields(eng::FieldVisitor& f) override { f("listCharacterInforControl", listCharacterInforControl); }

    void OnSelectedCharacter(const std::string& charName);

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&CharacterManager::ResetStatics};

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tidewell
