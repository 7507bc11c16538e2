#pragma once
// Walks the cat to a random point of the move area (StateController::GetTarget) at its own
// height, facing where it goes; succeeds on arrival.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatMovement.h"

namespace cat::tasks {

class Wander2 : public CatMovement {
    PAW_TASK(Wander2)
    eng::bt::SharedFloat animatorSpeed = 1;  // "MoveSpeed" while walking
    eng::Vector3 targetPos;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
};

}  // namespace cat::tasks
