#pragma once
// Schroeder allpass diffuser: spreads echoes in time without colouring the spectrum much.
#include <cstddef>

#include "engine/audio/effects/DelayLine.h"

namespace eng {

class AllpassFilter {
public:
    void Resize(size_t delayFrames);
    void Clear();
    void feedback(float value) { m_feedback = value; }

    float Process(float input) {
        const float buffered = m_line.Read(m_line.size());
        m_line.Write(input + buffered * m_feedback);
        return buffered - input;
    }

private:
    DelayLine m_line;
    float m_feedback = 0.5f;
};

}  // namespace eng
