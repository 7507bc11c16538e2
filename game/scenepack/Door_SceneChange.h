#pragma once
// A doorway of the themed level: when the cat walks in, the screen fades and, a second later,
// the level's scene `level_id` loads. Leaving the village, the door remembers where the cat
// comes back (two units out in front of the door, facing as the door faces) and which house it
// leads to; from any other scene the return point stays as it was.
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "game/scenepack/GameManager.h"
#include "game/scenepack/HouseTypesEnum.h"

namespace cat::scenepack {

class Door_SceneChange : public eng::Behaviour {
    PAW_COMPONENT(Door_SceneChange)
    static constexpr float kLoadDelay = 1;
    static constexpr float kReturnDistance = 2;

    eng::Ref<eng::Animator> _animator;  // the screen fader (trigger "Fade")
    int level_id = 1;
    bool canFade = true;
    eng::Ref<GameManager> gameManager;
    HouseTypesEnum HouseType = HouseTypesEnum::BigHouse;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace cat::scenepack
