#include "app/playground/NavShuttle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void NavShuttle::VisitFields(eng::FieldVisitor& f) {
    f("pointA", pointA);
    f("pointB", pointB);
    f("offset", offset);
    f("towardsB", towardsB);
    f("trips", trips);
}

void NavShuttle::Update() {
    auto* agent = GetComponent<eng::NavMeshAgent>();
    if (!agent || !pointA || !pointB || !agent->isOnNavMesh()) return;
    if (m_going && agent->arrivals() == m_arrivalsSeen) return;
    if (m_going) {
        ++trips;
        towardsB = !towardsB;
    }
    m_arrivalsSeen = agent->arrivals();
    const eng::Vector3 goal = (towardsB ? pointB : pointA)->position() + offset;
    m_going = agent->SetDestination(goal);
}

}  // namespace app
