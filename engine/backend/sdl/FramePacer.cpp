#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {

float FramePacer::Tick(float maxDelta) {
    auto now = Clock::now();
    // The first call has no earlier frame to measure from and gives 0.
    float dt = m_started ? std::chrono::duration<float>(now - m_frameStart).count() : 0.0f;
    m_started = true;
    m_frameStart = now;
    return std::clamp(dt, 0.0f, maxDelta);
}

void FramePacer::WaitForNextFrame(int fps) {
    if (fps <= 0) return;
    const auto due = m_frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // The system's sleep overshoots by tens of microseconds: sleep to just short of the frame and
    // spin the rest, a fraction of a millisecond.
    if (due - Clock::now() > kSpin) std::this_thread::sleep_until(due - kSpin);
    while (Clock::now() < due) {
    }
}

}  // namespace eng
