#include "game/tasks/Seek2.h"

#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Seek2::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("animatorSpeed", animatorSpeed);
    f("targetName", targetName);
    f("targetPosition", targetPosition);
}

void Seek2::OnAwake() {
    CatMovement::OnAwake();
    if (!target && !targetName.Value().empty() && StateController::Instance)
        target = StateController::Instance->GetTargetTrans(targetName.Value());
}

eng::Vector3 Seek2::Goal() const { return target ? target->position() : targetPosition.Value(); }

void Seek2::OnStart() {
    if (catAni) {
        catAni->SetFloat("MoveSpeed", animatorSpeed);
        catAni->SetBool("Move", true);
    }
    CatMovement::OnStart();
    FollowGoal(Goal());
}

TaskStatus Seek2::OnUpdate() {
    Face(Velocity(), 0.2f);
    FollowGoal(Goal());
    if (!HasArrived()) return TaskStatus::Running;
    if (catAni) catAni->SetBool("Move", false);
    return TaskStatus::Success;
}

void Seek2::OnEnd() {
    if (catAni) {
        catAni->SetBool("Move", false);
        catAni->SetFloat("RotateSpeed", 0);
        catAni->SetFloat("MoveSpeed", 0);
    }
    CatMovement::OnEnd();
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isOnNavMesh() && !navMeshAgent->isStopped()) Stop();
}

void Seek2::OnReset() {
    CatMovement::OnReset();
    animatorSpeed = 1;
    target = nullptr;
    targetPosition = eng::Vector3{};
}

}  // namespace cat::tasks
