#pragma once
// Walks the cat to a named prop of the scene (StateController::GetTargetTrans), or to
// targetPosition without one, following it if it moves; succeeds on arrival.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatSeekTarget.h"

namespace cat::tasks {

class Seek2 : public CatSeekTarget {
    PAW_TASK(Seek2)
    eng::bt::SharedFloat animatorSpeed = 1;  // "MoveSpeed" while walking

    void VisitFields(eng::FieldVisitor& f) override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;
};

}  // namespace cat::tasks
