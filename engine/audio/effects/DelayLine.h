#pragma once
// A ring of past samples: the delay line under echo, chorus, the reverb's pre-delay, its combs
// and its allpass diffusers. Read what was written some writes ago, then write the new sample:
//     const float delayed = line.Read(delayFrames);
//     line.Write(input + delayed * feedback);
#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

class DelayLine {
public:
    // Room for `frames` past samples (at least one), all silent.
    void Resize(size_t frames) {
        m_buffer.assign(std::max<size_t>(frames, 1), 0.0f);
        m_write = 0;
    }
    void Clear() {
        std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
        m_write = 0;
    }
    size_t size() const { return m_buffer.size(); }

    // The sample written `delay` writes ago: 1 is the latest, size() the oldest kept.
    float Read(size_t delay) const { return m_buffer[IndexBack(delay)]; }
    // Between Read(whole) and Read(whole + 1) for a fractional delay of at least 1 and at
    // most size() - 1 frames, linearly.
    float ReadInterpolated(float delay) const {
        const auto whole = static_cast<size_t>(delay);
        const float frac = delay - static_cast<float>(whole);
        const float nearer = Read(whole);
        return nearer + (Read(whole + 1) - nearer) * frac;
    }
    void Write(float sample) {
        m_buffer[m_write] = sample;
        if (++m_write == m_buffer.size()) m_write = 0;
    }

private:
    size_t IndexBack(size_t delay) const {
        return m_write >= delay ? m_write - delay : m_write + m_buffer.size() - delay;
    }

    std::vector<float> m_buffer = std::vector<float>(1, 0.0f);
    size_t m_write = 0;
};

}  // namespace eng
