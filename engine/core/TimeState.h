#pragma once
// The values of one App's game clock; the Time facade (Time.h) reads and writes them.
#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0;               // scaled game time
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace eng
