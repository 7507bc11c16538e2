#pragma once
// Post effect of the camera it sits beside: Glow around bright areas.
// The renderer applies it while it is enabled.
#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {

class Bloom : public Behaviour {
    PAW_COMPONENT(Bloom)
    float intensity = 0.5f;
    float threshold = 0.8f;

    void VisitFields(FieldVisitor& f) override;
};

}  // namespace eng
