#pragma once
// Fits its element to the screen's safe area (clear of notches and rounded corners), so that
// what is anchored inside it keeps to edges a player can see and reach, in either orientation
// and at any aspect. With IsBannerAdapt its bottom edge also rises above a banner at the foot of
// the screen (PlayerPrefsKey::BannerHeight, kept up to date by the ad manager), so bottom rows
// stay clear of it. Follows the screen live: a window resized or made full screen re-fits.
#include "engine/scene/Component.h"

namespace cat {

class SafeAreaFit : public eng::Behaviour {
    PAW_COMPONENT(SafeAreaFit)
    bool IsBannerAdapt = false;
    float Margin = 0;  // canvas units kept free inside the safe area on every side

    void VisitFields(eng::FieldVisitor& f) override;
    // Places the element now (also run every frame).
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace cat
