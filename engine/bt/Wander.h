#pragma once
// Walks to one random point and succeeds on arrival. The point lies minWanderDistance to
// maxWanderDistance ahead of the object, at most wanderDegrees to either side of its forward
// direction, moved onto the navigation mesh; up to targetRetries draws are made for a point the
// agent can head for, else the task fails. The turn uses the agent's desired velocity (Face, by
// turnFactor each tick).
#include <cstdint>

#include "engine/bt/NavMeshMovement.h"

namespace eng::bt {

class Wander : public NavMeshMovement {
    PAW_TASK(Wander)
    SharedFloat minWanderDistance = 2;
    SharedFloat maxWanderDistance = 5;
    SharedFloat wanderDegrees = 90;
    SharedInt targetRetries = 4;
    SharedFloat turnFactor = 0.2f;
    Vector3 targetPos;  // the point of this leg

    void VisitFields(FieldVisitor& f) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    bool m_hasTarget = false;
};

}  // namespace eng::bt
