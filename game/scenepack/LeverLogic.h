#pragma once
// A lever that wakes a statue. While the cat is near (within `Distance`, inside the trigger) and
// the lever has not been pulled, its hint `PopUp` shows; a tap on the hint (or on an object whose
// name holds "SwitchLogic") pulls it, once: "ActivateLever", "ActivateStatue" and its sound.
//
//   OnTriggerStay: the hint and whether a tap may pull; OnTriggerExit: the hint hides
//   LateUpdate: a tap this frame → a ray from the main camera through the pointer, 100 units
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

class LeverLogic : public eng::Behaviour {
    PAW_COMPONENT(LeverLogic)
    static constexpr float kTapReach = 100;

    eng::Ref<eng::Animator> LeverAnimator;
    eng::Ref<eng::Animator> StatueAnimatorToEnable;
    eng::Ref<eng::Transform> Player;  // the cat, from the scene's PlayerMove
    float Distance = 3;
    eng::Ref<eng::GameObject> PopUp;
    bool canActivate = false;
    bool finish = false;

    void VisitFields(eng::FieldVisitor& f) override;
    void Activate();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void ShowHint(bool show);
};

}  // namespace cat::scenepack
