#pragma once
// The demo bot: while the ball is living it swipes toward the next platform up, through the same
// pointer input a player's finger or mouse gives (never by moving the ball). It keeps the finger
// down and slides it; near a screen edge it lifts and presses again in the middle. Does nothing
// unless the program asked for demo mode (--autoplay).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class HopsyAutoPlayer : public eng::Behaviour {
    PAW_COMPONENT(HopsyAutoPlayer)

    float gain = 1.0f;        // pointer travel (world units) per unit of error, each frame
    float maxTravel = 0.8f;   // at most this much pointer travel per frame
    float deadZone = 0.05f;    // close enough: the finger rests

    void VisitFields(eng::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void Release();
    float WorldUnitsPerPixel() const;
    bool m_down = false;
    eng::Vector2 m_finger;
};

}  // namespace Tidewell
