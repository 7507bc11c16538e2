#pragma once
// Walks its agent back and forth between two points for as long as it runs: when the agent has
// arrived it heads for the other point (each shifted by offset, so that a crowd spreads over
// them). Read back by --dump: the trips finished.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"

namespace app {

class NavShuttle : public eng::Behaviour {
    PAW_COMPONENT(NavShuttle)
public:
    eng::Ref<eng::Transform> pointA;
    eng::Ref<eng::Transform> pointB;
    eng::Vector3 offset;
    bool towardsB = true;
    int32_t trips = 0;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    int32_t m_arrivalsSeen = 0;
    bool m_going = false;
};

}  // namespace app
