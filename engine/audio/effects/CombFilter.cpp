#include "engine/audio/effects/CombFilter.h"

#include <algorithm>

namespace eng {

void CombFilter::Resize(size_t delayFrames) {
    m_buffer.assign(std::max<size_t>(delayFrames, 1), 0.0f);
    m_index = 0;
    m_store = 0;
}

void CombFilter::Clear() {
    std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
    m_index = 0;
    m_store = 0;
}

}  // namespace eng
