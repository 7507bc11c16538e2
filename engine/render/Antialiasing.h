#pragma once
// Post effect of the camera it sits beside: Edge smoothing of the whole image.
// The renderer applies it while it is enabled.
#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {

class Antialiasing : public Behaviour {
    PAW_COMPONENT(Antialiasing)
    int32_t samples = 4;

    void VisitFields(FieldVisitor& f) override;
};

}  // namespace eng
