#include "game/tasks/Seek2.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Seek2::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("animatorSpeed", animatorSpeed);
    VisitTargetFields(f);
}

void Seek2::OnStart() {
    if (catAni) {
        catAni->SetFloat("MoveSpeed", animatorSpeed);
        catAni->SetBool("Move", true);
    }
    CatSeekTarget::OnStart();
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
    CatSeekTarget::OnEnd();
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isOnNavMesh() && !navMeshAgent->isStopped()) Stop();
}

void Seek2::OnReset() {
    CatSeekTarget::OnReset();
    animatorSpeed = 1;
}

}  // namespace cat::tasks
