#pragma once
// Rolls its Rigidbody about the floor with the game's stick (keys, on-screen stick or gamepad):
// up pushes away from the main camera along the floor, right to the camera's right. The push
// grows with how far the stick is moved and stops adding speed past maxSpeed.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace app {

class StickPusher : public eng::Behaviour {
    PAW_COMPONENT(StickPusher)
public:
    float force = 14;     // newtons at full stick
    float maxSpeed = 4;   // metres per second along the push
    eng::Ref<eng::Rigidbody> body;  // the object's own when unset

    void VisitFields(eng::FieldVisitor& f) override;
    // The floor direction of a stick value, seen from the main camera (from +z without one).
    static eng::Vector3 PushDirection(eng::Vector2 stick);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace app
