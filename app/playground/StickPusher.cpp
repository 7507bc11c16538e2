/*
 * Reads the stick on each physics step, turns it into a floor direction relative to the main
 * camera and applies that as a force. Without a body or with a centred stick, the step does
 * nothing.
 */
#include "app/playground/StickPusher.h"

#include "engine/input/InputManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void StickPusher::VisitFields(eng::FieldVisitor& f) {
    f("force", force);
    f("maxSpeed", maxSpeed);
    f("body", body);
}

void StickPusher::Start() {
    if (!body) body = GetComponent<eng::Rigidbody>();
}

eng::Vector3 StickPusher::PushDirection(eng::Vector2 stick) {
    eng::Vector3 forward = eng::Vector3::forward(), right = eng::Vector3::right();
    if (eng::Camera* camera = eng::Camera::main()) {
        forward = camera->transform().forward();
        right = camera->transform().right();
    }
    // Flattened before normalizing, so camera pitch does not weaken the push: a forward of (0,
    // -0.8, 0.6) still becomes (0, 0, 1).
    forward.y = 0;
    right.y = 0;
    return forward.normalized() * stick.y + right.normalized() * stick.x;
}

void StickPusher::FixedUpdate() {
    if (!body) return;
    eng::Vector2 stick = eng::InputManager::ActiveDevice().LeftStick.Value();
    if (stick == eng::Vector2::zero()) return;
    eng::Vector3 push = PushDirection(stick);
    eng::Vector3 along = push.normalized();
    // Only speed along the push counts, so a fast body can still be steered sideways or braked.
    if (eng::Vector3::Dot(body->velocity(), along) >= maxSpeed) return;
    body->AddForce(push * force);
}

}  // namespace app
