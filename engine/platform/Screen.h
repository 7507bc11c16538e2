#pragma once
// Screen metrics in pixels: size, dots per inch, the safe area clear of notches.
#include "engine/math/Rect.h"

namespace eng {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static int sleepTimeout();
    static void sleepTimeout(int value);
};

}  // namespace eng
