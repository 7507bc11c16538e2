#include "game/tasks/Wander2.h"

#include "game/tasks/StateController.h"

namespace cat::tasks {

using eng::bt::TaskStatus;

void Wander2::VisitFields(eng::FieldVisitor& f) {
    CatMovement::VisitFields(f);
    f("animatorSpeed", animatorSpeed);
}

void Wander2::OnStart() {
    if (catAni) {
        catAni->SetFloat("MoveSpeed", animatorSpeed);
        catAni->SetBool("Move", true);
    }
    CatMovement::OnStart();
    targetPos = AtCatHeight(StateController::Instance ? StateController::Instance->GetTarget() : transform().position());
    SetDestination(targetPos);
}

TaskStatus Wander2::OnUpdate() {
    Face(Velocity(), 0.2f);
    if (!HasArrived()) return TaskStatus::Running;
    if (catAni) catAni->SetBool("Move", false);
    return TaskStatus::Success;
}

void Wander2::OnEnd() {
    if (catAni) {
        catAni->SetFloat("RotateSpeed", 0);
        catAni->SetBool("Move", false);
        catAni->SetFloat("MoveSpeed", 0);  // else the stick's walk state would take over
    }
    CatMovement::OnEnd();
}

}  // namespace cat::tasks
