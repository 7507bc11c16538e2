/*
 * Forwards sizing and clearing to the delay line that Process runs on.
 */
#include "engine/audio/effects/AllpassFilter.h"

namespace eng {

void AllpassFilter::Resize(size_t delayFrames) {
    m_line.Resize(delayFrames);
}

void AllpassFilter::Clear() {
    m_line.Clear();
}

}  // namespace eng
