/*
 * Feeds 128-sample blocks of silence and sine tones to a 64-bin analyzer and checks the magnitudes
 * it writes. Each test builds its own analyzer, so none depends on another. The tones come from
 * the shared signal helpers and are placed on or between bin centres, which are 44100 / 128, about
 * 344.5 Hz, apart.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/SignalTools.h"

namespace eng {
namespace {

using namespace eng::test;

TEST(SpectrumAnalyzer, SilenceReadsZeroInEveryBin) {
    SpectrumAnalyzer analyzer(64);
    // The output starts at 1, so a bin the analyzer failed to write would show.
    std::vector<float> input(128, 0.0f), out(64, 1.0f);
    analyzer.Analyze(input, out, FFTWindow::Rectangular);
    for (float bin : out) EXPECT_EQ(bin, 0.0f);
}

TEST(SpectrumAnalyzer, AToneCentredOnABinPeaksThereAtHalfItsAmplitude) {
    constexpr int kRate = 44100;
    SpectrumAnalyzer analyzer(64);
    for (int bin : {1, 5, 20, 63}) {
        const double frequency = bin * kRate / 128.0;
        // The extra microsecond, about 0.04 of a sample, keeps rounding in the length from
        // truncating to 127 samples.
        const auto input = Tone(frequency, 128.0 / kRate + 1e-6, kRate, 1.0f);
        std::vector<float> out(64);
        analyzer.Analyze({input.data(), 128}, out, FFTWindow::Rectangular);
        const auto peak = std::max_element(out.begin(), out.end()) - out.begin();
        EXPECT_EQ(peak, bin);
        EXPECT_NEAR(out[static_cast<size_t>(bin)], 0.5f, 0.01f) << bin;
    }
}

TEST(SpectrumAnalyzer, WindowsNarrowTheLeakageOfAnOffBinTone) {
    constexpr int kRate = 44100;
    // 10.5 cycles in 128 samples put the tone midway between bins 10 and 11; bin 40, far from
    // both, then holds leakage alone.
    const auto input = Tone(10.5 * kRate / 128.0, 0.01, kRate, 1.0f);
    auto farLeakage = [&](FFTWindow window) {
        SpectrumAnalyzer analyzer(64);
        std::vector<float> out(64);
        analyzer.Analyze({input.data(), 128}, out, window);
        return out[40];
    };
    EXPECT_LT(farLeakage(FFTWindow::BlackmanHarris), farLeakage(FFTWindow::Rectangular) / 10);
}

}  // namespace
}  // namespace eng
