#include "engine/bt/Seek.h"

namespace eng::bt {

void Seek::VisitFields(FieldVisitor& f) {
    NavMeshMovement::VisitFields(f);
    f("target", target);
    f("targetPosition", targetPosition);
    f("turnFactor", turnFactor);
}

void Seek::OnReset() {
    NavMeshMovement::OnReset();
    target = Ref<GameObject>();
    targetPosition = Vector3();
    turnFactor = 0.2f;
}

Vector3 Seek::Destination() const {
    return target.Value() ? target.Value()->transform().position() : targetPosition.Value();
}

void Seek::OnStart() {
    NavMeshMovement::OnStart();
    m_heading = SetDestination(Destination());
}

TaskStatus Seek::OnUpdate() {
    if (!m_heading) return TaskStatus::Failure;
    if (HasArrived()) return TaskStatus::Success;
    SetDestination(Destination());
    Face(Velocity(), turnFactor);
    return TaskStatus::Running;
}

}  // namespace eng::bt
