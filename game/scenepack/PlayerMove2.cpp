#include "game/scenepack/PlayerMove2.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiActions.h"

namespace cat::scenepack {

void PlayerMove2::VisitFields(eng::FieldVisitor& f) {
    f("ForwardMode", forwardMode);
    f("Camera", Camera);
    f("Speed", Speed);
    f("VelocityDamping", VelocityDamping);
    f("RotatePlayer", RotatePlayer);
    f("JumpTime", JumpTime);
    f("EnterAction", EnterAction);
    f("Velocity", Velocity);
    f("VerticalSpeed", VerticalSpeed);
}

void PlayerMove2::OnEnable() {
    m_floor = transform().position().y;
    VerticalSpeed = 0;
}

eng::Vector3 PlayerMove2::SteeredVelocity() const {
    const float h = eng::Input::GetAxis("Horizontal");
    const float v = eng::Input::GetAxis("Vertical");
    eng::Vector3 forward = eng::Vector3::forward(), right = eng::Vector3::right();
    if (forwardMode == ForwardMode::Player) {
        forward = transform().forward();
        right = transform().right();
    } else if (forwardMode == ForwardMode::Camera) {
        const eng::Transform* view = Camera.get();
        if (!view)
            if (eng::Camera* main = eng::Camera::main()) view = &main->transform();
        if (view) {
            forward = view->forward();
            right = view->right();
        }
    }
    forward.y = 0;
    right.y = 0;
    return (forward.normalized() * v + right.normalized() * h) * Speed;
}

void PlayerMove2::Jump(float dt) {
    eng::Vector3 p = transform().position();
    const bool onFloor = p.y <= m_floor;
    if (onFloor && eng::Input::GetKeyDown(eng::KeyCode::Space)) VerticalSpeed += JumpTime * kJumpScale;
    VerticalSpeed -= kGravity * dt;
    p.y += VerticalSpeed * dt;
    if (p.y <= m_floor) {
        p.y = m_floor;
        VerticalSpeed = 0;
    }
    transform().position(p);
}

void PlayerMove2::Update() {
    const float dt = eng::Time::deltaTime();
    Velocity = eng::Vector3::SmoothDamp(Velocity, SteeredVelocity(), m_dampVelocity, VelocityDamping, dt);
    transform().position(transform().position() + Velocity * dt);
    if (RotatePlayer && Velocity.sqrMagnitude() > 0.01f) transform().rotation(eng::Quaternion::LookRotation(Velocity));
    Jump(dt);
    if (eng::Input::GetKeyDown(eng::KeyCode::Return))
        for (const std::string& call : EnterAction) eng::UiActions::Invoke(call);
}

}  // namespace cat::scenepack
