#pragma once
// Success while the player asked for a walk ("IsCanMove") and the cat is not deep asleep (its
// layer-0 state is not tagged "Sleep2").
#include "engine/anim/Animator.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

class IsCanMove : public eng::bt::Conditional {
    PAW_TASK(IsCanMove)
    eng::bt::SharedBool IsMove;
    eng::Ref<eng::Animator> PlayerAni;

    void VisitFields(eng::FieldVisitor& f) override { f("IsMove", IsMove); }
    void OnAwake() override { PlayerAni = GetComponent<eng::Animator>(); }
    eng::bt::TaskStatus OnUpdate() override {
        const bool can = IsMove.Value() && !CurrentHasTag(PlayerAni.get(), "Sleep2");
        return can ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }
};

}  // namespace cat::tasks
