#pragma once
// Feedback comb with a one-pole low-pass in the loop (the damped comb of a Freeverb-style reverb).
#include <cstddef>
#include <vector>

namespace eng {

class CombFilter {
public:
    void Resize(size_t delayFrames);
    void Clear();
    void Set(float feedback, float damping) {
        m_feedback = feedback;
        m_damp = damping;
    }
    size_t delayFrames() const { return m_buffer.size(); }

    float Process(float input) {
        float out = m_buffer[m_index];
        m_store = out * (1.0f - m_damp) + m_store * m_damp;
        m_buffer[m_index] = input + m_store * m_feedback;
        if (++m_index == m_buffer.size()) m_index = 0;
        return out;
    }

private:
    std::vector<float> m_buffer = std::vector<float>(1, 0.0f);
    size_t m_index = 0;
    float m_store = 0;
    float m_feedback = 0.8f;
    float m_damp = 0.2f;
};

}  // namespace eng
