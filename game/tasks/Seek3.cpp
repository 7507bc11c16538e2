#include "game/tasks/Seek3.h"

#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Seek3::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("targetObject", targetObject);
    f("targetPosition", targetPosition);
}

void Seek3::OnAwake() {
    CatMovement::OnAwake();
    if (!PlayerControl) {
        PlayerControl = GetComponent<PlayerAniController>();
        if (PlayerControl && PlayerControl->Ball) targetObject = PlayerControl->Ball;
    }
    if (!target && targetObject.Value()) target = &targetObject.Value()->transform();
}

eng::Vector3 Seek3::Goal() const {
    return AtCatHeight(target ? target->position() : targetPosition.Value());
}

void Seek3::OnStart() {
    if (catAni) catAni->SetBool("Run", true);
    CatMovement::OnStart();
    FollowGoal(Goal());
}

TaskStatus Seek3::OnUpdate() {
    if (NowOrNextHasTag(catAni.get(), "BigAction") || CurrentHasTag(catAni.get(), "PartsAni")) return TaskStatus::Failure;
    Face(Velocity(), 0.2f);
    FollowGoal(Goal());
    if (!HasArrived()) return TaskStatus::Running;
    if (catAni) {
        catAni->SetBool("Run", false);
        catAni->SetTrigger("HitBall");
    }
    return TaskStatus::Success;
}

void Seek3::OnEnd() {
    if (catAni) catAni->SetBool("Run", false);
    CatMovement::OnEnd();
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isOnNavMesh() && !navMeshAgent->isStopped()) Stop();
    SwitchAgentOff();
}

void Seek3::OnReset() {
    CatMovement::OnReset();
    target = nullptr;
    targetPosition = eng::Vector3{};
}

}  // namespace cat::tasks
