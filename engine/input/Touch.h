#pragma once
// One finger on the screen as the game reads it in a frame. Positions are screen pixels with
// the origin at the bottom-left corner, y up.
#include "engine/math/Vector2.h"

namespace eng {

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace eng
