#pragma once
// Drops a ball from the named pool each time action button 1 is pressed (Space, the on-screen
// button, a gamepad's A), a little off the drop point at random, and hands it back to the pool
// after `lifetime` seconds. A copy handed out again starts at rest.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app {

class BallDropper : public eng::Behaviour {
    PAW_COMPONENT(BallDropper)
public:
    std::string poolName = "Drops";
    eng::Ref<eng::GameObject> prefab;  // the pool's template to copy
    float spread = 0.6f;               // metres around the drop point
    float lifetime = 8;                // seconds of game time before the ball goes back
    int32_t dropped = 0;               // read back by --dump

    void VisitFields(eng::FieldVisitor& f) override;
    // One ball now; null when there is no pool or template.
    eng::GameObject* Drop();

protected:
    void Update() override;
};

}  // namespace app
