/*
 * Derives a clip's length from its contents and puts its events in time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

void AnimationClip::FitLength() {
    float end = 0;
    // Looking at the last key is enough because key times do not decrease.
    for (auto& curve : curves)
        if (!curve.times.empty()) end = std::max(end, curve.times.back());
    for (auto& event : events) end = std::max(end, event.time);
    m_length = end;
}

void AnimationClip::SortEvents() {
    // Stable, so events at the same time keep their order from the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace eng
