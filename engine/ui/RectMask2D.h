#pragma once
// Clips the elements below it to its own rectangle (drawing and pointer hits alike).
#include "engine/scene/Component.h"

namespace eng {

class RectMask2D : public Behaviour {
    PAW_COMPONENT(RectMask2D)
};

}  // namespace eng
