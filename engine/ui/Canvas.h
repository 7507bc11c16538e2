#pragma once
// The root of a user-interface tree, drawn over the screen. Its size in canvas units comes from
// the CanvasScaler beside it (the screen's pixels when there is none). An enabled canvas is
// registered with the UiService, which is how the layout finds it.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas : public Behaviour {
    PAW_COMPONENT(Canvas)
    int32_t sortingOrder = 0;
    // Drawn above the immediate-mode GUI too, as the system's own overlays (a full-screen ad)
    // sit above everything the game draws, its fader included.
    bool overGui = false;

    void VisitFields(FieldVisitor& f) override;

    float scaleFactor() const;  // screen pixels per canvas unit
    Vector2 size() const;       // the screen in canvas units

protected:
    void OnEnable() override;   // registers with the UI service
    void OnDisable() override;
};

}  // namespace eng
