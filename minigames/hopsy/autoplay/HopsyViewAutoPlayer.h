#pragma once
// The demo bot's hand on the panels: on the home screen it presses play; when the ball waits for
// a revive it presses revive; at the end of an attempt it claims the coins, then plays on. It
// taps each button through the pointer, as a player's finger does, once the button has finished
// appearing. Does nothing unless the program asked for demo mode (--autoplay).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tidewell {

class HopsyViewAutoPlayer : public eng::Behaviour {
    PAW_COMPONENT(HopsyViewAutoPlayer)
    float thinkTime = 1.0f;  // seconds a button must have been on show before it is pressed

    eng::Ref<eng::RectTransform> homePlayButton;
    eng::Ref<eng::RectTransform> reviveButton;
    eng::Ref<eng::RectTransform> claimButton;
    eng::Ref<eng::RectTransform> endGamePlayButton;

    void VisitFields(eng::FieldVisitor& f) override;

    // Whether a button is on screen, grown to full size and pressable.
    static bool Ready(const eng::RectTransform* button);

protected:
    void Update() override;

private:
    eng::RectTransform* Choose() const;
    void Tap(eng::RectTransform& button);

    const eng::RectTransform* m_seen = nullptr;  // the button chosen last frame
    float m_seenFor = 0;
    bool m_down = false;
    eng::Vector2 m_at;
};

}  // namespace Tidewell
