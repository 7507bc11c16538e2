#include "game/tasks/PlayerMove.h"

#include "game/tasks/CatTaskSupport.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void PlayerMove::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("IsMove", IsMove);
}

void PlayerMove::OnAwake() {
    CatMovement::OnAwake();
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
    if (!SoundControl) SoundControl = GetComponent<PlayerSoundControl>();
}

eng::Vector3 PlayerMove::Destination() const {
    return AtCatHeight(TargetPoint);
}

void PlayerMove::OnStart() {
    CatMovement::OnStart();
    if (PlayerControl && PlayerControl->AudioSet) PlayerControl->AudioSet->Stop();
    RequestRepeatState(gameObject(), RepeatStates::Pause);
    TargetPoint = PlayerControl ? PlayerControl->ClickPoint : transform().position();
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        SetDestination(Destination());
        if (SoundControl) SoundControl->MoveSound();
        if (catAni) catAni->SetBool("Run", true);
        navMeshAgent->speed = speed;
    }
}

TaskStatus PlayerMove::OnUpdate() {
    if (!IsMove.Value()) {
        Stop();
        return TaskStatus::Success;
    }
    if (PlayerControl && (PlayerControl->ClickPoint - TargetPoint).sqrMagnitude() >= 1e-10f && navMeshAgent &&
        navMeshAgent->enabled()) {
        TargetPoint = PlayerControl->ClickPoint;
        if (SoundControl) SoundControl->MoveSound();
        SetDestination(Destination());
    }
    Face(Velocity(), 0.2f);
    if (!navMeshAgent || navMeshAgent->pathPending()) return TaskStatus::Running;
    if ((transform().position() - navMeshAgent->destination()).sqrMagnitude() < arriveDistance.Value()) {
        if (SoundControl) SoundControl->MoveEndSound();
        Stop();
        return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

void PlayerMove::OnEnd() {
    CatMovement::OnEnd();
    if (catAni) catAni->SetBool("Run", false);
    IsMove = false;
    RequestRepeatState(gameObject(), RepeatStates::PlayAction);
    SwitchAgentOff();
}

}  // namespace cat::tasks
