#include "game/toys/BallFlick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void BallFlick::VisitFields(eng::FieldVisitor& f) {
    f("BallRigid", BallRigid);
    f("SpeedPerScreen", SpeedPerScreen);
    f("MaxSpeed", MaxSpeed);
    f("HopSpeed", HopSpeed);
    f("Flicks", Flicks);
}

void BallFlick::Start() {
    if (!BallRigid) BallRigid = GetComponent<eng::Rigidbody>();
}

void BallFlick::Update() {
    if (eng::Input::GetMouseButtonDown(0) && !PlayerPrefsKey::IsMouseOverUGUI() && PointerOnBall()) {
        m_held = true;
        m_from = eng::Input::mousePosition();
        m_since = eng::Time::unscaledTime();
    }
    if (!m_held || !eng::Input::GetMouseButtonUp(0)) return;
    m_held = false;
    const float screen = static_cast<float>(std::max(1, eng::Screen::height()));
    const eng::Vector3 moved = (eng::Input::mousePosition() - m_from) / screen;
    Flick(moved.x, moved.y, eng::Time::unscaledTime() - m_since);
}

bool BallFlick::PointerOnBall() const {
    eng::Camera* camera = eng::Camera::main();
    eng::RaycastHit hit;
    if (!camera || !eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit)) return false;
    return hit.collider && &hit.collider->gameObject() == &gameObject();
}

void BallFlick::Flick(float screensX, float screensY, float seconds) {
    if (!BallRigid || BallRigid->isKinematic) return;
    ++Flicks;
    const float length = std::sqrt(screensX * screensX + screensY * screensY);
    if (length < kTapScreens) {
        BallRigid->velocity(BallRigid->velocity() + eng::Vector3(0, HopSpeed, 0));
        return;
    }
    // The swipe's direction on the floor as the camera looks at it.
    eng::Camera* camera = eng::Camera::main();
    eng::Vector3 right = camera ? camera->transform().right() : eng::Vector3::right();
    eng::Vector3 ahead = camera ? camera->transform().forward() : eng::Vector3::forward();
    right.y = 0;
    ahead.y = 0;
    const eng::Vector3 direction = (right.normalized() * screensX + ahead.normalized() * screensY).normalized();
    const float speed = std::min(MaxSpeed, length / std::max(kMinSeconds, seconds) * SpeedPerScreen);
    BallRigid->velocity(direction * speed + eng::Vector3(0, 0.5f, 0));
}

}  // namespace cat
