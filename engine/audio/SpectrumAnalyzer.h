#pragma once
// Magnitude spectrum of a block of real samples (KissFFT behind a private implementation).
// Bin k of n bins is |X[k]| / (2n) for an FFT of 2n samples: a full-scale sine centred on a bin
// reads 0.5, silence reads exactly 0.
#include <memory>
#include <span>

#include "engine/audio/FFTWindow.h"

namespace eng {

class SpectrumAnalyzer {
public:
    explicit SpectrumAnalyzer(int bins);
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    int bins() const { return m_bins; }
    // input holds 2 * bins() samples; out receives bins() magnitudes.
    void Analyze(std::span<const float> input, std::span<float> out, FFTWindow window);

private:
    struct Impl;
    int m_bins;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
