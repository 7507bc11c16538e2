/*
 * Measures how strong each frequency band of a block is, using a real FFT over twice as many
 * samples as there are bins. The transform's setup and buffers are made once and reused, and the
 * window's weights are rebuilt only when another shape is asked for. Because Analyze writes to
 * these shared buffers, calls on one analyzer must not overlap.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace eng {

struct SpectrumAnalyzer::Impl {
    kiss_fftr_cfg config = nullptr;
    std::vector<float> windowed;
    std::vector<kiss_fft_cpx> bins;
    std::vector<float> coefficients;
    FFTWindow window = FFTWindow::Rectangular;

    // The config was allocated by the library, so it has to be released by the library's own call.
    ~Impl() { kiss_fftr_free(config); }

    void BuildWindow(FFTWindow kind) {
        window = kind;
        const size_t n = windowed.size();
        coefficients.assign(n, 1.0f);
        const double twoPi = 2.0 * std::numbers::pi;
        for (size_t i = 0; i < n; ++i) {
            // Runs from 0 to 1 with both ends included. With four samples the triangle's weights
            // are 0, 2/3, 2/3 and 0.
            const double x = static_cast<double>(i) / static_cast<double>(n - 1);
            double w = 1.0;
            switch (kind) {
                case FFTWindow::Rectangular: w = 1.0; break;
                case FFTWindow::Triangle: w = 1.0 - std::abs(2.0 * x - 1.0); break;
                case FFTWindow::Hamming: w = 0.54 - 0.46 * std::cos(twoPi * x); break;
                case FFTWindow::Hanning: w = 0.5 - 0.5 * std::cos(twoPi * x); break;
                case FFTWindow::Blackman: w = 0.42 - 0.5 * std::cos(twoPi * x) + 0.08 * std::cos(2 * twoPi * x); break;
                case FFTWindow::BlackmanHarris:
                    w = 0.35875 - 0.48829 * std::cos(twoPi * x) + 0.14128 * std::cos(2 * twoPi * x) -
                        0.01168 * std::cos(3 * twoPi * x);
                    break;
            }
            coefficients[i] = static_cast<float>(w);
        }
    }
};

SpectrumAnalyzer::SpectrumAnalyzer(int bins) : m_bins(bins), m_impl(std::make_unique<Impl>()) {
    const int n = bins * 2;
    m_impl->config = kiss_fftr_alloc(n, 0, nullptr, nullptr);
    m_impl->windowed.resize(static_cast<size_t>(n));
    // A real FFT of n samples gives n/2 + 1 values. The last, at half the sample rate, needs room
    // here but is not handed out.
    m_impl->bins.resize(static_cast<size_t>(bins) + 1);
    m_impl->BuildWindow(FFTWindow::Rectangular);
}

SpectrumAnalyzer::~SpectrumAnalyzer() = default;

void SpectrumAnalyzer::Analyze(std::span<const float> input, std::span<float> out, FFTWindow window) {
    Impl& impl = *m_impl;
    const size_t n = impl.windowed.size();
    const float* timeData = input.data();
    // Rectangular weights are all 1, so the input goes to the FFT directly, without a copy. In
    // either case input must hold at least n samples.
    if (window != FFTWindow::Rectangular) {
        if (impl.window != window) impl.BuildWindow(window);
        for (size_t i = 0; i < n; ++i) impl.windowed[i] = input[i] * impl.coefficients[i];
        timeData = impl.windowed.data();
    }
    kiss_fftr(impl.config, timeData, impl.bins.data());
    // Dividing by n makes levels independent of the block size: an unwindowed sine of amplitude 1,
    // centred on a bin, reads 0.5.
    const float scale = 1.0f / static_cast<float>(n);
    // A shorter out gets the lowest bins, and entries beyond the bin count are left as they were.
    for (size_t k = 0; k < out.size() && k < static_cast<size_t>(m_bins); ++k) {
        const kiss_fft_cpx c = impl.bins[k];
        out[k] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
    }
}

}  // namespace eng
