#include "engine/bt/NavMeshMovement.h"

#include "engine/scene/GameObject.h"

namespace eng::bt {

void NavMeshMovement::VisitFields(FieldVisitor& f) {
    f("speed", speed);
    f("angularSpeed", angularSpeed);
    f("arriveDistance", arriveDistance);
    f("stopOnTaskEnd", stopOnTaskEnd);
    f("updateRotation", updateRotation);
}

void NavMeshMovement::OnAwake() { navMeshAgent = GetComponent<NavMeshAgent>(); }

void NavMeshMovement::OnStart() {
    if (!navMeshAgent) return;
    navMeshAgent->speed = speed;
    navMeshAgent->angularSpeed = angularSpeed;
    navMeshAgent->isStopped(false);
}

void NavMeshMovement::OnEnd() {
    if (stopOnTaskEnd) Stop();
}

void NavMeshMovement::OnReset() {
    speed = 10;
    angularSpeed = 120;
    arriveDistance = 0.2f;
    stopOnTaskEnd = true;
    updateRotation = true;
}

bool NavMeshMovement::SetDestination(const Vector3& target) {
    if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled()) return false;
    navMeshAgent->isStopped(false);
    return navMeshAgent->SetDestination(target);
}

bool NavMeshMovement::HasArrived() const {
    if (!navMeshAgent) return false;
    return !navMeshAgent->pathPending() && navMeshAgent->remainingDistance() <= arriveDistance.Value();
}

void NavMeshMovement::Stop() {
    if (navMeshAgent && navMeshAgent->isActiveAndEnabled() && navMeshAgent->hasPath()) navMeshAgent->isStopped(true);
}

Vector3 NavMeshMovement::Velocity() const { return navMeshAgent ? navMeshAgent->desiredVelocity() : Vector3{}; }

void NavMeshMovement::Face(const Vector3& direction, float factor) {
    if (!updateRotation) return;
    Vector3 flat{direction.x, 0, direction.z};
    if (flat.sqrMagnitude() < 1e-10f) return;
    Transform& t = transform();
    t.rotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(flat, Vector3::up()), factor));
}

}  // namespace eng::bt
