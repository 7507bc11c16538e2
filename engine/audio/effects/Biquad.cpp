/*
 * Turns a cutoff and Q into the five coefficients that the filter runs on. Both shapes share the
 * same angle terms and denominator and differ only in the numerator.
 */
#include "engine/audio/effects/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
struct Angle {
    double cosw;
    double alpha;
};
Angle AngleFor(double sampleRate, double cutoff, double q) {
    // Keeps the angle below pi, where the sine is still positive: 22000 Hz at a rate of 44100
    // becomes 21609 Hz.
    const double nyquistSafe = std::clamp(cutoff, 1.0, sampleRate * 0.49);
    const double w = 2.0 * std::numbers::pi * nyquistSafe / sampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.1))};
}
}  // namespace

void Biquad::SetLowPass(double sampleRate, double cutoff, double q) {
    const auto [cosw, alpha] = AngleFor(sampleRate, cutoff, q);
    Normalize((1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

void Biquad::SetHighPass(double sampleRate, double cutoff, double q) {
    const auto [cosw, alpha] = AngleFor(sampleRate, cutoff, q);
    Normalize((1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

// Process has no a0 term, so the other five are divided by it here.
void Biquad::Normalize(double b0, double b1, double b2, double a0, double a1, double a2) {
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
}

}  // namespace eng
