#pragma once
// Swipes and taps of the primary pointer (and the keyboard's arrows as swipes on the desktop).
// A swipe is raised once per press, as soon as the pointer has moved swipeThresHold of the
// screen height; a tap is a short (< 0.1 s), still press without a swipe.
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Brooktail {

class InputHandler : public eng::Behaviour {
    PAW_COMPONENT(InputHandler)

    eng::Event<eng::Vector3> Swiped;
    eng::Event<> Tapped;
    eng::Ref<eng::Camera> eventCamera;
    float swipeThresHold = 0.1f;
    eng::Vector3 touchDownPosition;
    bool sendSwipe = false;
    float downTime = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    eng::Camera* EventCamera() const;

protected:
    void Update() override;

private:
    void ReadPointer();
    void ReadArrows();
    eng::Vector3 WorldSwipe(const eng::Vector3& from, const eng::Vector3& to) const;
    bool held = false;
};

}  // namespace Brooktail
