/*
 * Tick stamps the start of a frame and WaitForNextFrame measures its deadline from that stamp, so
 * Tick has to come first in each frame.
 */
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
    auto due = m_frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto now = Clock::now();
    // At 50 fps, with 5 ms of the 20 ms used, this sleeps 14 ms and yields through the rest.
    if (due - now > std::chrono::milliseconds(2)) std::this_thread::sleep_for(due - now - std::chrono::milliseconds(1));
    while (Clock::now() < due) std::this_thread::yield();
}

}  // namespace eng
