#pragma once
// Game clock facade. Scaled game time stops at timeScale 0; unscaled and realtime do not.
// deltaTime is capped at maximumDeltaTime before scaling; inside fixed steps it reads fixedDeltaTime.
#include "engine/core/TimeState.h"

namespace eng {

class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);
    static float timeScale();
    static void timeScale(float value);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
    static int frameCount();
    // Double-precision readings for code that compares long spans.
    static double timeAsDouble();
    static double realtimeAsDouble();

    static TimeState& State();  // the current App's clock
    // The clock the facade reads; the App sets it while it is the current one.
    static TimeState*& Current();
};

}  // namespace eng
