#include "engine/bt/Wander.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"

namespace eng::bt {

void Wander::VisitFields(FieldVisitor& f) {
    NavMeshMovement::VisitFields(f);
    f("minWanderDistance", minWanderDistance);
    f("maxWanderDistance", maxWanderDistance);
    f("wanderDegrees", wanderDegrees);
    f("targetRetries", targetRetries);
    f("turnFactor", turnFactor);
}

void Wander::OnReset() {
    NavMeshMovement::OnReset();
    minWanderDistance = 2;
    maxWanderDistance = 5;
    wanderDegrees = 90;
    targetRetries = 4;
    turnFactor = 0.2f;
}

void Wander::OnStart() {
    NavMeshMovement::OnStart();
    m_hasTarget = false;
    const Transform& t = transform();
    for (int attempt = 0; attempt < std::max(1, targetRetries.Value()) && !m_hasTarget; ++attempt) {
        float turn = Random::Range(-wanderDegrees.Value(), wanderDegrees.Value());
        float distance = Random::Range(minWanderDistance.Value(), maxWanderDistance.Value());
        Vector3 direction = Quaternion::AngleAxis(turn, Vector3::up()) * Vector3{t.forward().x, 0, t.forward().z}.normalized();
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(t.position() + direction * distance, hit, distance)) continue;
        targetPos = hit.position;
        m_hasTarget = SetDestination(targetPos);
    }
}

TaskStatus Wander::OnUpdate() {
    if (!m_hasTarget) return TaskStatus::Failure;
    Face(Velocity(), turnFactor);
    return HasArrived() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace eng::bt
