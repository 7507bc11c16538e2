#pragma once
// Feedback comb with a one-pole low-pass in the loop (the damped comb of a Freeverb-style reverb).
#include <cstddef>

#include "engine/audio/effects/DelayLine.h"

namespace eng {

class CombFilter {
public:
    void Resize(size_t delayFrames);
    void Clear();
    void Set(float feedback, float damping) {
        m_feedback = feedback;
        m_damp = damping;
    }
    size_t delayFrames() const { return m_line.size(); }

    float Process(float input) {
        const float out = m_line.Read(m_line.size());
        m_store = out * (1.0f - m_damp) + m_store * m_damp;
        m_line.Write(input + m_store * m_feedback);
        return out;
    }

private:
    DelayLine m_line;
    float m_store = 0;
    float m_feedback = 0.8f;
    float m_damp = 0.2f;
};

}  // namespace eng
