#pragma once
// Schroeder allpass diffuser: spreads echoes in time without colouring the spectrum much.
#include <cstddef>
#include <vector>

namespace eng {

class AllpassFilter {
public:
    void Resize(size_t delayFrames);
    void Clear();
    void feedback(float value) { m_feedback = value; }

    float Process(float input) {
        float buffered = m_buffer[m_index];
        float out = buffered - input;
        m_buffer[m_index] = input + buffered * m_feedback;
        if (++m_index == m_buffer.size()) m_index = 0;
        return out;
    }

private:
    std::vector<float> m_buffer = std::vector<float>(1, 0.0f);
    size_t m_index = 0;
    float m_feedback = 0.5f;
};

}  // namespace eng
