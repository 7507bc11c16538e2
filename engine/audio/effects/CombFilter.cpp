/*
 * Sizes or silences the comb, zeroing the damping state along with the delay line.
 */
#include "engine/audio/effects/CombFilter.h"

namespace eng {

void CombFilter::Resize(size_t delayFrames) {
    m_line.Resize(delayFrames);
    m_store = 0;
}

void CombFilter::Clear() {
    m_line.Clear();
    m_store = 0;
}

}  // namespace eng
