/*
 * Filters a stream one sample at a time, carrying two state values between calls. Setting a shape
 * replaces the coefficients but keeps that state, so a running filter can be retuned; Clear does
 * the reverse.
 */
#pragma once
// Second-order IIR section (RBJ cookbook coefficients), transposed direct form II.
#include <cstddef>

namespace eng {

class Biquad {
public:
    void SetLowPass(double sampleRate, double cutoff, double q);
    void SetHighPass(double sampleRate, double cutoff, double q);
    void Clear() { m_z1 = m_z2 = 0; }

    float Process(float x) {
        double y = m_b0 * x + m_z1;
        // Uses the old m_z2, so it must come before the next line replaces it.
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return static_cast<float>(y);
    }
    void Process(float* samples, size_t frames) {
        for (size_t i = 0; i < frames; ++i) samples[i] = Process(samples[i]);
    }

private:
    void Normalize(double b0, double b1, double b2, double a0, double a1, double a2);

    // These defaults pass the input through unchanged until a shape is set.
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_z1 = 0, m_z2 = 0;
};

}  // namespace eng
