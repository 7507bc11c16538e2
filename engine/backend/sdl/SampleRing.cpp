/*
 * Stores samples in a fixed circular buffer, where the held ones start at m_read and run on for
 * m_count, wrapping at the end. The write position is derived from those two fields, so they must
 * change together under the mutex. DropOldest takes no lock itself and relies on its caller
 * holding it.
 */
#include "engine/backend/sdl/SampleRing.h"

#include <algorithm>

namespace eng {

// At least one slot is kept, since the positions are taken modulo the capacity.
SampleRing::SampleRing(size_t capacity) : m_buffer(std::max<size_t>(capacity, 1), 0.0f) {}

size_t SampleRing::size() const {
    std::lock_guard lock(m_mutex);
    return m_count;
}

size_t SampleRing::Push(std::span<const float> samples) {
    std::lock_guard lock(m_mutex);
    const size_t capacity = m_buffer.size();
    size_t dropped = 0;
    if (samples.size() > capacity) {
        // Only the newest capacity samples can be kept.
        dropped = m_count + samples.size() - capacity;
        samples = samples.last(capacity);
        m_read = 0;
        m_count = 0;
    } else if (m_count + samples.size() > capacity) {
        dropped = m_count + samples.size() - capacity;
        DropOldest(dropped);
    }
    size_t write = (m_read + m_count) % capacity;
    // Copies in two parts around the end: with capacity 8 and write 7, three samples fill slots 7,
    // 0 and 1.
    const size_t first = std::min(samples.size(), capacity - write);
    std::copy_n(samples.begin(), first, m_buffer.begin() + static_cast<std::ptrdiff_t>(write));
    std::copy(samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end(), m_buffer.begin());
    m_count += samples.size();
    return dropped;
}

size_t SampleRing::Pop(std::span<float> out) {
    std::lock_guard lock(m_mutex);
    const size_t capacity = m_buffer.size();
    const size_t n = std::min(out.size(), m_count);
    const size_t first = std::min(n, capacity - m_read);
    std::copy_n(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read), first, out.begin());
    std::copy_n(m_buffer.begin(), n - first, out.begin() + static_cast<std::ptrdiff_t>(first));
    DropOldest(n);
    return n;
}

size_t SampleRing::TrimTo(size_t keep) {
    std::lock_guard lock(m_mutex);
    if (m_count <= keep) return 0;
    const size_t dropped = m_count - keep;
    DropOldest(dropped);
    return dropped;
}

void SampleRing::Clear() {
    std::lock_guard lock(m_mutex);
    m_read = 0;
    m_count = 0;
}

void SampleRing::DropOldest(size_t count) {
    m_read = (m_read + count) % m_buffer.size();
    // count must not exceed m_count, or the unsigned subtraction would wrap.
    m_count -= count;
}

}  // namespace eng
