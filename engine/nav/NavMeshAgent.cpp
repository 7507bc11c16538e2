#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/internal/NavAgentSlot.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::VisitFields(FieldVisitor& f) {
    f("speed", speed);
    f("angularSpeed", angularSpeed);
    f("acceleration", acceleration);
    f("stoppingDistance", stoppingDistance);
    f("autoBraking", autoBraking);
    f("updatePosition", updatePosition);
    f("updateRotation", updateRotation);
    f("radius", radius);
    f("height", height);
    f("baseOffset", baseOffset);
    f("avoidancePriority", avoidancePriority);
    f("jumpHeight", jumpHeight);
    f("isStopped", m_stopped);
    // Read back by --dump; a scene file's values are replaced by the live ones.
    f("destination", m_shownDestination);
    f("remainingDistance", m_shownRemaining);
    f("state", m_shownState);
    f("linksCrossed", m_linksCrossed);
    f("arrivals", m_arrivals);
}

void NavMeshAgent::OnEnable() {
    if (auto* body = GetComponent<Rigidbody>(); body && !body->isKinematic) {
        body->isKinematic = true;
        m_heldBody = body;
    }
    m_slot = NavWorld::Get().Join(*this);
    RefreshInspector();
}

void NavMeshAgent::OnDisable() {
    if (NavWorld* world = NavWorld::Find()) world->Leave(m_slot);
    m_slot = nullptr;
    if (m_heldBody) m_heldBody->isKinematic = false;
    m_heldBody = nullptr;
    RefreshInspector();
}

void NavMeshAgent::OnDestroy() {
    if (m_slot) OnDisable();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!m_slot) {
        Log::Warning("NavMeshAgent on " + gameObject().name() + " is switched off: the destination is refused");
        return false;
    }
    if (m_slot->crowdIndex < 0) {
        Log::Warning("NavMeshAgent on " + gameObject().name() + " is not on a navigation mesh: the destination is refused");
        return false;
    }
    if (!NavWorld::Get().SetDestination(*m_slot, target)) {
        Log::Warning("NavMeshAgent on " + gameObject().name() + ": no navigation mesh near the destination");
        return false;
    }
    RefreshInspector();
    return true;
}

Vector3 NavMeshAgent::destination() const {
    if (m_slot && m_slot->hasTarget) return m_slot->destination;
    return m_slot && m_slot->crowdIndex >= 0 ? m_slot->position : transform().position();
}

float NavMeshAgent::remainingDistance() const { return m_slot ? NavWorld::Get().RemainingDistance(*m_slot) : 0.0f; }

bool NavMeshAgent::pathPending() const { return m_slot && NavWorld::Get().PathPending(*m_slot); }

bool NavMeshAgent::hasPath() const { return m_slot && NavWorld::Get().HasPath(*m_slot); }

void NavMeshAgent::isStopped(bool value) { m_stopped = value; }

Vector3 NavMeshAgent::velocity() const { return m_slot ? m_slot->velocity : Vector3::zero(); }

void NavMeshAgent::velocity(const Vector3& value) {
    if (m_slot) NavWorld::Get().PushVelocity(*m_slot, value);
}

Vector3 NavMeshAgent::desiredVelocity() const { return m_slot ? m_slot->desiredVelocity : Vector3::zero(); }

Vector3 NavMeshAgent::steeringTarget() const {
    const std::vector<Vector3> corners = pathCorners();
    return corners.size() >= 2 ? corners[1] : nextPosition();
}

Vector3 NavMeshAgent::nextPosition() const {
    if (m_slot && m_slot->crowdIndex >= 0) return m_slot->position + Vector3{0, baseOffset + m_slot->linkLift, 0};
    return transform().position();
}

bool NavMeshAgent::isOnNavMesh() const { return m_slot && m_slot->crowdIndex >= 0; }

bool NavMeshAgent::isOnOffMeshLink() const { return m_slot && m_slot->onLink; }

NavAgentState NavMeshAgent::state() const {
    if (!m_slot) return NavAgentState::Off;
    if (m_slot->crowdIndex < 0) return NavAgentState::OffMesh;
    if (m_slot->onLink) return NavAgentState::OnLink;
    if (!m_slot->hasTarget) return NavAgentState::Idle;
    if (pathPending()) return NavAgentState::PathPending;
    return m_stopped ? NavAgentState::Stopped : NavAgentState::Moving;
}

const char* NavMeshAgent::StateName(NavAgentState state) {
    switch (state) {
        case NavAgentState::Off: return "Off";
        case NavAgentState::OffMesh: return "OffMesh";
        case NavAgentState::Idle: return "Idle";
        case NavAgentState::PathPending: return "PathPending";
        case NavAgentState::Moving: return "Moving";
        case NavAgentState::OnLink: return "OnLink";
        case NavAgentState::Stopped: return "Stopped";
    }
    return "Off";
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!m_slot) return false;
    const bool placed = NavWorld::Get().Warp(*m_slot, position - Vector3{0, baseOffset, 0});
    RefreshInspector();
    return placed;
}

void NavMeshAgent::ResetPath() {
    if (m_slot) NavWorld::Get().ResetPath(*m_slot);
    RefreshInspector();
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    return m_slot ? NavWorld::Get().PathCorners(*m_slot) : std::vector<Vector3>{};
}

void NavMeshAgent::RefreshInspector() {
    m_shownState = StateName(state());
    m_shownDestination = destination();
    const float remaining = remainingDistance();
    // JSON has no infinity: a pending path shows -1.
    m_shownRemaining = remaining == std::numeric_limits<float>::infinity() ? -1.0f : remaining;
}

}  // namespace eng
