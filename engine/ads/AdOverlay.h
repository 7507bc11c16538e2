#pragma once
// A full-screen ad as the simulated networks draw it: a dark cover over the whole game (it also
// takes every touch, so nothing underneath reacts), a card with the ad's title and countdown,
// and a close control. The player closes it with the control (the ads module reads no keys, so
// the back key does not close it); the simulated viewer closes it by itself after `watchSeconds` (headless runs: at the end of the
// countdown). Clicking the card counts as a click on the ad. Runs on unscaled time, so a paused
// game does not hold the ad.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class EventSystem;
class Text;
}  // namespace eng

namespace eng::ads {

class AdOverlay : public Behaviour {
    PAW_COMPONENT(AdOverlay)
    // Builds the overlay's objects (in the scene that survives loads) and starts its countdown.
    static AdOverlay* Open(const std::string& title, double duration, std::optional<double> watchSeconds,
                           std::optional<double> clickAt);

    double duration = 5;
    double elapsed = 0;
    std::optional<double> watchSeconds;
    std::optional<double> clickAt;
    bool finished = false;  // the countdown ran out

    // What the player does, also for tests.
    void PressClose();
    void PressAd();
    std::string countdownText() const;

protected:
    void Update() override;

private:
    void Close();
    void Refresh();

    Ref<Text> m_countdown;
    Ref<EventSystem> m_events;  // ours, while the scene has none
    bool m_closed = false;
    bool m_clicked = false;
};

}  // namespace eng::ads
