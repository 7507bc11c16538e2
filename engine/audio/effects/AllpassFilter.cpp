#include "engine/audio/effects/AllpassFilter.h"

#include <algorithm>

namespace eng {

void AllpassFilter::Resize(size_t delayFrames) {
    m_buffer.assign(std::max<size_t>(delayFrames, 1), 0.0f);
    m_index = 0;
}

void AllpassFilter::Clear() {
    std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
    m_index = 0;
}

}  // namespace eng
