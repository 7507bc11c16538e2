#pragma once
// Walks to `target` (following it as it moves), or to `targetPosition` when no target is set;
// succeeds on arrival, fails when the agent cannot head there. Faces its desired velocity by
// turnFactor each tick.
#include "engine/bt/NavMeshMovement.h"

namespace eng::bt {

class Seek : public NavMeshMovement {
    PAW_TASK(Seek)
    SharedGameObject target;
    SharedVector3 targetPosition;
    SharedFloat turnFactor = 0.2f;

    void VisitFields(FieldVisitor& f) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

    Vector3 Destination() const;

private:
    bool m_heading = false;
};

}  // namespace eng::bt
