#include "game/tasks/CatSeekTarget.h"

#include "game/tasks/StateController.h"

namespace cat::tasks {

void CatSeekTarget::VisitTargetFields(eng::FieldVisitor& f) {
    f("targetName", targetName);
    f("targetPosition", targetPosition);
}

void CatSeekTarget::OnAwake() {
    CatMovement::OnAwake();
    if (!target && !targetName.Value().empty() && StateController::Instance)
        target = StateController::Instance->GetTargetTrans(targetName.Value());
}

eng::Vector3 CatSeekTarget::Goal() const { return target ? target->position() : targetPosition.Value(); }

void CatSeekTarget::OnReset() {
    CatMovement::OnReset();
    target = nullptr;
    targetPosition = eng::Vector3{};
}

}  // namespace cat::tasks
