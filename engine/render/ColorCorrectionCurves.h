#pragma once
// Post effect of the camera it sits beside: A colour grade of the whole image.
// The renderer applies it while it is enabled.
#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {

class ColorCorrectionCurves : public Behaviour {
    PAW_COMPONENT(ColorCorrectionCurves)
    float saturation = 1.0f;
    float contrast = 1.0f;

    void VisitFields(FieldVisitor& f) override;
};

}  // namespace eng
