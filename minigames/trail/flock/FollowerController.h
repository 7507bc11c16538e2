#pragma once
// One animal of the flock (tag "Follower"): placed on a cell, hops to the next one, or dies.
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "minigames/trail/environment/Cell.h"
#include "minigames/trail/environment/EnvironmentManager.h"

namespace Brooktail {

class FollowerController : public eng::Behaviour {
    PAW_COMPONENT(FollowerController)

    eng::Ref<eng::Animator> animator;
    float jumpStepTime = 0.1666667f;
    eng::Ref<EnvironmentManager> envManager;
    Cell crrPosition;
    bool isMoving = false;
    bool alive = true;

    void VisitFields(eng::FieldVisitor& f) override;
    bool IsMoving() const { return isMoving; }

    void SetPosition(Cell position);
    void JumpToPosition(Cell position);
    // Death: "zippy", the fall, and the object gone half a second later.
    void ActiveOutOfPathAnimation();

private:
    Cell hopTarget;
};

}  // namespace Brooktail
