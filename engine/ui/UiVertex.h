#pragma once
// A vertex of drawn user interface: screen pixels (origin bottom-left), texture coordinates
// (v up) and a colour.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

}  // namespace eng
