/*
 * Animates one follower between cells while keeping its logical cell separate from its moving
 * transform. JumpToPosition raises isMoving and starts a tween; its completion callback commits
 * the cell and lowers the flag, which the flock polls before its next step. Death clears alive at
 * once, so later jumps are refused while the object lingers.
 */
#include "minigames/trail/flock/FollowerController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/services/SoundManager.h"

namespace Brooktail {

void FollowerController::VisitFields(eng::FieldVisitor& f) {
    f("animator", animator);
    f("jumpStepTime", jumpStepTime);
    f("envManager", envManager);
    f("isMoving", isMoving);
    f("alive", alive);
}

void FollowerController::SetPosition(Cell position) {
    crrPosition = position;
    transform().localPosition(EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(position));
}

void FollowerController::JumpToPosition(Cell position) {
    if (position == crrPosition || !alive) return;
    isMoving = true;
    // Kept in a member because the completion callback reads it through this.
    hopTarget = position;
    SoundManager::Play("jump");
    if (animator) animator->SetTrigger("Jump");
    eng::Vector3 end = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(position);
    eng::Vector3 travel = end - transform().localPosition();
    // A zero vector has no direction to look along, so the old facing stays.
    if (travel.sqrMagnitude() > 0) transform().localRotation(eng::Quaternion::LookRotation(travel));
    // An earlier tween left running would pull the same transform towards its own end point.
    eng::Tween::Kill(transform());
    // The cell changes only when the hop lands.
    eng::Tween::LocalMove(transform(), end, jumpStepTime).SetEase(eng::Ease::Linear).OnComplete([this] {
        crrPosition = hopTarget;
        isMoving = false;
    });
}

void FollowerController::ActiveOutOfPathAnimation() {
    alive = false;
    isMoving = false;
    SoundManager::Play("zippy");
    if (animator) {
        animator->SetTrigger("Die");
        animator->SetBool("Alive", false);
    }
    eng::Object::Destroy(&gameObject(), 0.5f);
}

}  // namespace Brooktail
