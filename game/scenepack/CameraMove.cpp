#include "game/scenepack/CameraMove.h"

#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cat::scenepack {

namespace {
using eng::Input;
using eng::KeyCode;

bool Locked() { return eng::Cursor::lockState() == eng::CursorLockMode::Locked; }
}  // namespace

void CameraMove::VisitFields(eng::FieldVisitor& f) {
    f("cameraSensitivity", cameraSensitivity);
    f("climbSpeed", climbSpeed);
    f("normalMoveSpeed", normalMoveSpeed);
    f("slowMoveFactor", slowMoveFactor);
    f("fastMoveFactor", fastMoveFactor);
    f("rotationX", rotationX);
    f("rotationY", rotationY);
}

void CameraMove::Start() {
    eng::Cursor::lockState(eng::CursorLockMode::Locked);
    const eng::Vector3 angles = transform().eulerAngles();
    rotationX = angles.y;
    rotationY = angles.x > 180 ? 360 - angles.x : -angles.x;
}

void CameraMove::OnDisable() {
    if (Locked()) eng::Cursor::lockState(eng::CursorLockMode::None);  // the pointer is the player's again
}

void CameraMove::Update() {
    const float dt = eng::Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::End))
        eng::Cursor::lockState(Locked() ? eng::CursorLockMode::None : eng::CursorLockMode::Locked);
    Turn(dt);
    Fly(dt);
}

void CameraMove::Turn(float dt) {
    if (!Locked() && !Input::GetMouseButton(0)) return;
    rotationX += Input::GetAxis("Mouse X") * cameraSensitivity * dt;
    rotationY += Input::GetAxis("Mouse Y") * cameraSensitivity * dt;
    rotationY = eng::Mathf::Clamp(rotationY, -kPitchLimit, kPitchLimit);
    transform().rotation(eng::Quaternion::AngleAxis(rotationX, eng::Vector3::up()) *
                         eng::Quaternion::AngleAxis(rotationY, eng::Vector3::left()));
}

void CameraMove::Fly(float dt) {
    float speed = normalMoveSpeed;
    if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift))
        speed *= fastMoveFactor;
    else if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl))
        speed *= slowMoveFactor;
    eng::Transform& t = transform();
    eng::Vector3 p = t.position();
    p += t.forward() * (speed * Input::GetAxis("Vertical") * dt);
    p += t.right() * (speed * Input::GetAxis("Horizontal") * dt);
    if (Input::GetKey(KeyCode::Q)) p += t.up() * (climbSpeed * dt);
    if (Input::GetKey(KeyCode::E)) p -= t.up() * (climbSpeed * dt);
    t.position(p);
}

}  // namespace cat::scenepack
