#pragma once
// Shows a prop while the cat performs one big action (CurrentAniType, 4 by default) for
// MoveTime seconds. The cat's controller says which action starts through MoveComplete: the
// action's number, -2 for a walk to a tapped spot, -1 at the reset on entering the scene. Any
// other action, or the reset, takes the prop away at once; the same action again while it shows
// changes nothing. The main camera is put back to where it stood at start when the prop comes.
//   Awake    finds the cat's controller if unset
//   Start    StartPos from the main camera; listens to MoveComplete
//   the listening ends with the component
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/character/PlayerAniController.h"

namespace cat {

class MoveItems : public eng::Behaviour {
    PAW_COMPONENT(MoveItems)
    eng::Ref<PlayerAniController> playerControl;
    eng::Ref<eng::GameObject> ChildItem;
    eng::Ref<eng::Animator> ChildAni;  // optional, with the trigger "Play"
    int32_t CurrentAniType = 4;
    float MoveTime = 10;
    eng::Vector3 StartPos;
    bool IsMove = false;
    int32_t Shows = 0;  // times the prop came (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;
    void OnMoveComplete(int type);

protected:
    void Awake() override;
    void Start() override;

private:
    void Hide();
    eng::EventConnection m_moveComplete;
};

}  // namespace cat
