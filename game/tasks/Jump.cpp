#include "game/tasks/Jump.h"

#include "engine/core/Time.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Jump::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    VisitTargetFields(f);
}

void Jump::OnStart() {
    CatSeekTarget::OnStart();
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
    CatSeekTarget::OnEnd();
    if (navMeshAgent && navMeshAgent->enabled() && !navMeshAgent->isStopped()) Stop();
}

void Jump::OnReset() {
    CatSeekTarget::OnReset();
}

}  // namespace cat::tasks
