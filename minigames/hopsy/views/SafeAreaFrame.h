#pragma once
// Fits a panel (or a container spanning its full-screen parent) to the screen's safe area, clear
// of notches and rounded corners, so that what is anchored to its edges stays where a player can
// see and reach it in either orientation. With keepAboveBanner its foot also rises above the
// game's banner at the bottom of the screen, as tall as the ad layer reports it. Follows the
// screen live: a resized window, a banner shown or hidden, re-fit on the next frame.
#include "engine/scene/Component.h"

namespace Tidewell {

class SafeAreaFrame : public eng::Behaviour {
    PAW_COMPONENT_AS(SafeAreaFrame, "Tidewell.SafeAreaFrame")
    bool keepAboveBanner = false;

    void VisitFields(eng::FieldVisitor& f) override { f("keepAboveBanner", keepAboveBanner); }
    // Places the element now (also run every frame).
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace Tidewell
