#pragma once
// The player's finger bats the ball too: a swipe that starts on the ball throws it along the
// floor the way the finger went, the faster the swipe the harder (up to MaxSpeed); a tap makes
// it hop. A kinematic ball (held or parked) is left alone.
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

namespace cat {

class BallFlick : public eng::Behaviour {
    PAW_COMPONENT(BallFlick)
    static constexpr float kTapScreens = 0.02f;  // a shorter swipe (in screen heights) is a tap
    static constexpr float kMinSeconds = 0.05f;

    eng::Ref<eng::Rigidbody> BallRigid;  // its own body when not set
    float SpeedPerScreen = 4;  // m/s for a swipe of one screen height per second
    float MaxSpeed = 14;
    float HopSpeed = 2.5f;
    int32_t Flicks = 0;  // throws since the scene started (the inspector shows it)

    void VisitFields(eng::FieldVisitor& f) override;
    // Throws the ball for a swipe of `screens` (screen heights: x right, y up) over `seconds`.
    void Flick(float screensX, float screensY, float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    bool PointerOnBall() const;
    bool m_held = false;
    eng::Vector3 m_from;
    float m_since = 0;
};

}  // namespace cat
