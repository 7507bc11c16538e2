#pragma once
// Walks the cat to a named prop of the scene (StateController::GetTargetTrans), or to
// targetPosition without one, following it if it moves; succeeds on arrival.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatMovement.h"

namespace cat::tasks {

class Seek2 : public CatMovement {
    PAW_TASK(Seek2)
    eng::bt::SharedFloat animatorSpeed = 1;  // "MoveSpeed" while walking
    eng::bt::SharedString targetName;
    eng::bt::SharedVector3 targetPosition;
    eng::Ref<eng::Transform> target;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;

private:
    eng::Vector3 Goal() const;
};

}  // namespace cat::tasks
