#pragma once
// How an immediate-mode label is drawn.
#include "engine/math/Color.h"

namespace eng {

struct GUIStyleState {
    Color textColor{1, 1, 1, 1};
};

struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    GUIStyleState normal;
};

}  // namespace eng
