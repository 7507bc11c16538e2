#pragma once
// Holds the loop to a target frame rate without vsync: sleeps to within kSpin of the frame and
// spins only that last stretch, measured against a steady clock.
#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds kSpin{200};

    // Seconds since the previous call (the frame's real elapsed time), capped at maxDelta.
    float Tick(float maxDelta = 0.25f);
    // Waits until 1/fps has passed since the frame began; fps <= 0 does not wait.
    void WaitForNextFrame(int fps);

private:
    Clock::time_point m_frameStart = Clock::now();
    bool m_started = false;
};

}  // namespace eng
