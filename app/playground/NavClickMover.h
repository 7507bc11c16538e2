#pragma once
// The navigation room's pointer: a press on a walkable floor sends the agent to the pressed
// point (the mesh point nearest it) and puts the marker there. Read back by --dump: how many
// presses sent the agent, and the last point it was sent to.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"

namespace app {

class NavClickMover : public eng::Behaviour {
    PAW_COMPONENT(NavClickMover)
public:
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Transform> marker;
    int32_t sent = 0;
    eng::Vector3 target;

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Update() override;
};

}  // namespace app
