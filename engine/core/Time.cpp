/*
 * Reads and changes the clock that the slot returned by Current points to. Every accessor goes
 * through State, which ends the process when the slot is empty. Total times are kept as doubles
 * and narrowed to float by the plain readings.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

namespace eng {

TimeState*& Time::Current() {
    static TimeState* current = nullptr;
    return current;
}

TimeState& Time::State() {
    TimeState* state = Current();
    if (!state) Log::Fatal("no App is running");
    return *state;
}

float Time::time() { return static_cast<float>(State().time); }
float Time::deltaTime() {
    const TimeState& s = State();
    // Code shared by frame and fixed updates can thus call deltaTime in both.
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step positive; 0, for example, is stored as 0.0001.
void Time::fixedDeltaTime(float value) { State().fixedDeltaTime = value > 0.0001f ? value : 0.0001f; }
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, so game time can stop but is not asked to run backwards.
void Time::timeScale(float value) { State().timeScale = value < 0 ? 0 : value; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) { State().maximumDeltaTime = value; }
int Time::frameCount() { return static_cast<int>(State().frameCount); }
// Near 100000 seconds neighbouring floats lie about 0.008 apart, too coarse for short differences;
// the double keeps them.
double Time::timeAsDouble() { return State().time; }
double Time::realtimeAsDouble() { return State().realtimeSinceStartup; }

}  // namespace eng
