#pragma once
// A bounded queue of float samples shared by the main thread and an SDL audio thread, one
// writer and one reader, guarded by a mutex held only for a copy. When a push does not fit,
// the oldest samples make room: a late reader hears the newest sound, never a stale one.
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace eng {

class SampleRing {
public:
    explicit SampleRing(size_t capacity);

    size_t capacity() const { return m_buffer.size(); }
    size_t size() const;

    // Appends samples; returns how many old samples were dropped to make room.
    size_t Push(std::span<const float> samples);
    // Moves up to out.size() of the oldest samples into out; returns how many.
    size_t Pop(std::span<float> out);
    // Drops the oldest samples until at most keep remain; returns how many were dropped.
    size_t TrimTo(size_t keep);
    void Clear();

private:
    void DropOldest(size_t count);

    mutable std::mutex m_mutex;
    std::vector<float> m_buffer;
    size_t m_read = 0;   // index of the oldest sample
    size_t m_count = 0;  // samples held
};

}  // namespace eng
