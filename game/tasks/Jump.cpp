#include "game/tasks/Jump.h"

#include "engine/core/Time.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Jump::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("targetName", targetName);
    f("targetPosition", targetPosition);
}

void Jump::OnAwake() {
    CatMovement::OnAwake();
    if (!target && !targetName.Value().empty() && StateController::Instance)
        target = StateController::Instance->GetTargetTrans(targetName.Value());
}

eng::Vector3 Jump::Goal() const { return target ? target->position() : targetPosition.Value(); }

void Jump::OnStart() {
    CatMovement::OnStart();
    IsJump = false;
    Addtime = 0;
    FollowGoal(Goal());
    if (catAni) {
        catAni->SetFloat("MoveSpeed", 0.5f);
        catAni->SetBool("Move", true);
    }
}

TaskStatus Jump::OnUpdate() {
    if (HasArrived()) return TaskStatus::Success;
    if (navMeshAgent && !navMeshAgent->pathPending()) {
        if (navMeshAgent->isOnOffMeshLink()) {
            if (!IsJump && catAni) catAni->SetTrigger("Jump");
            IsJump = true;
        } else if (IsJump) {
            return TaskStatus::Success;  // over the link and landed
        }
    }
    FollowGoal(Goal());
    Addtime += eng::Time::deltaTime();
    if (Addtime > 0.5f) Face(Velocity(), 0.2f);
    return TaskStatus::Running;
}

void Jump::OnEnd() {
    if (catAni) {
        catAni->SetBool("Move", false);
        catAni->SetFloat("MoveSpeed", 0);
    }
    CatMovement::OnEnd();
    if (navMeshAgent && navMeshAgent->enabled() && !navMeshAgent->isStopped()) Stop();
}

void Jump::OnReset() {
    CatMovement::OnReset();
    target = nullptr;
    targetPosition = eng::Vector3{};
}

}  // namespace cat::tasks
