#pragma once
// A banner as the simulated networks draw it: a strip across the top or bottom of the screen,
// its height in screen pixels, above the game's own canvases (below a full-screen ad).
#include <string>

#include "engine/scene/Component.h"

namespace eng::ads {

class BannerStrip : public Behaviour {
    PAW_COMPONENT(BannerStrip)
    // Builds a hidden strip in the scene that survives loads.
    static BannerStrip* Create(const std::string& label, bool top, float heightInPixels);

    bool top = true;
    float heightInPixels = 0;

    void SetVisible(bool visible);
    bool visible() const;
    void Remove();
};

}  // namespace eng::ads
