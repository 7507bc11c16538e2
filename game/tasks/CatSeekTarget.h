#pragma once
// A walk towards a goal: the named prop of the scene (StateController::GetTargetTrans), found once
// when the task wakes, or targetPosition without one. The walking tasks that go to a prop build
// on it and ask Goal() each frame, so a prop that moves is followed.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatMovement.h"

namespace cat::tasks {

class CatSeekTarget : public CatMovement {
public:
    eng::bt::SharedString targetName;
    eng::bt::SharedVector3 targetPosition;
    eng::Ref<eng::Transform> target;

    void OnAwake() override;
    void OnReset() override;

protected:
    void VisitTargetFields(eng::FieldVisitor& f);
    eng::Vector3 Goal() const;
};

}  // namespace cat::tasks
