#pragma once
// Holds the loop to a target frame rate without vsync: sleeps most of the wait and spins the
// last millisecond, measured against a steady clock.
#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the previous call (the frame's real elapsed time), capped at maxDelta.
    float Tick(float maxDelta = 0.25f);
    // Waits until 1/fps has passed since the frame began; fps <= 0 does not wait.
    void WaitForNextFrame(int fps);

private:
    Clock::time_point m_frameStart = Clock::now();
    bool m_started = false;
};

}  // namespace eng
