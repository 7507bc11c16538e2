#pragma once
// The first scene: records the safe area, estimates the banner height, makes sure the
// microphone permission was asked for, then loads "LoadingScene".
#include "engine/scene/Component.h"

namespace cat {

class StartScreen : public eng::Behaviour {
    PAW_COMPONENT(StartScreen)
    bool canLoad = false;  // the permission answer arrived: load on the next frame

    // Banner height in user-interface units for a screen, from the density estimate.
    static float EstimateBannerHeight(float width, float height, float dpi);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace cat
