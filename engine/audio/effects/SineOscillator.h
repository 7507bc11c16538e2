#pragma once
// A sine by rotating a unit phasor one step per sample: two multiply-adds instead of a sin()
// call. The phasor is pulled back to unit length now and then so rounding never lets it drift.
#include <cmath>
#include <numbers>

namespace eng {

class SineOscillator {
public:
    void Set(double frequency, double sampleRate) {
        const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
        m_cosStep = std::cos(step);
        m_sinStep = std::sin(step);
    }
    void Reset() {
        m_cos = 1.0;
        m_sin = 0.0;
        m_count = 0;
    }

    // sin of the current phase, then one step on.
    float Next() {
        const float out = static_cast<float>(m_sin);
        const double c = m_cos * m_cosStep - m_sin * m_sinStep;
        m_sin = m_sin * m_cosStep + m_cos * m_sinStep;
        m_cos = c;
        if (++m_count == kRenormalizeEvery) {
            const double scale = 1.0 / std::sqrt(m_cos * m_cos + m_sin * m_sin);
            m_cos *= scale;
            m_sin *= scale;
            m_count = 0;
        }
        return out;
    }

private:
    static constexpr int kRenormalizeEvery = 1024;
    double m_cos = 1.0, m_sin = 0.0;
    double m_cosStep = 1.0, m_sinStep = 0.0;
    int m_count = 0;
};

}  // namespace eng
