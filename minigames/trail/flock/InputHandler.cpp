/*
 * Turns pointer and arrow-key state, polled once per Update, into Swiped and Tapped events. A
 * press records its start point and time, and later frames compare against them until release.
 * Swipes carry an unnormalized world vector, so listeners must reduce it to a direction
 * themselves.
 */
#include "minigames/trail/flock/InputHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Screen.h"

namespace Brooktail {

void InputHandler::VisitFields(eng::FieldVisitor& f) {
    f("eventCamera", eventCamera);
    f("swipeThresHold", swipeThresHold);
}

// An assigned camera wins, then one on this object, then the main camera.
eng::Camera* InputHandler::EventCamera() const {
    if (eventCamera) return eventCamera.get();
    if (auto* own = GetComponent<eng::Camera>()) return own;
    return eng::Camera::main();
}

void InputHandler::Update() {
    ReadPointer();
    ReadArrows();
}

void InputHandler::ReadPointer() {
    eng::Vector3 pointer = eng::Input::mousePosition();
    // Scales with the screen: 0.1 on a height of 1000 pixels needs more than 100 pixels of travel.
    float threshold = swipeThresHold * static_cast<float>(eng::Screen::height());
    if (eng::Input::GetMouseButtonDown(0)) {
        touchDownPosition = pointer;
        sendSwipe = false;
        downTime = eng::Time::time();
        held = true;
        return;
    }
    if (!held) return;
    float moved = eng::Vector3::Distance(pointer, touchDownPosition);
    if (eng::Input::GetMouseButton(0) && moved > threshold && !sendSwipe) {
        sendSwipe = true;
        Swiped.Raise(WorldSwipe(touchDownPosition, pointer));
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        held = false;
        // sendSwipe matters here because a pointer can swipe away and return to its start before
        // release.
        if (moved <= threshold && eng::Time::time() - downTime < 0.1f && !sendSwipe) Tapped.Raise();
    }
}

void InputHandler::ReadArrows() {
    struct Arrow {
        eng::KeyCode key;
        eng::Vector3 world;
    };
    static constexpr Arrow arrows[] = {{eng::KeyCode::UpArrow, {0, 0, 1}},
                                       {eng::KeyCode::DownArrow, {0, 0, -1}},
                                       {eng::KeyCode::LeftArrow, {-1, 0, 0}},
                                       {eng::KeyCode::RightArrow, {1, 0, 0}}};
    for (const Arrow& a : arrows)
        if (eng::Input::GetKeyDown(a.key)) Swiped.Raise(a.world);
    if (eng::Input::GetKeyDown(eng::KeyCode::Space)) Tapped.Raise();
}

eng::Vector3 InputHandler::WorldSwipe(const eng::Vector3& from, const eng::Vector3& to) const {
    eng::Camera* camera = EventCamera();
    if (!camera) return {to.x - from.x, 0, to.y - from.y};
    // The points lie one unit along each ray, so their difference follows the drag as the camera
    // is turned.
    eng::Vector3 a = camera->ScreenPointToRay(from).GetPoint(1);
    eng::Vector3 b = camera->ScreenPointToRay(to).GetPoint(1);
    return b - a;
}

}  // namespace Brooktail
