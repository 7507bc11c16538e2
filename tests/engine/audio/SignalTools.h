#pragma once
// Synthetic signals and measurements for the audio tests: tones, chirps, bursts, the dominant
// frequency of a block, the energy near a frequency, envelopes and zero crossings.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/SpectrumAnalyzer.h"

namespace eng::test {

inline std::vector<float> Tone(double frequency, double seconds, int rate, float amplitude = 0.5f) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
    return out;
}

// Linear sweep from f0 to f1.
inline std::vector<float> Chirp(double f0, double f1, double seconds, int rate, float amplitude = 0.5f) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    const double k = (f1 - f0) / seconds;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * (f0 * t + 0.5 * k * t * t)));
    }
    return out;
}

inline std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(static_cast<size_t>(seconds * rate), 0.0f); }

inline std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::span<const float> Slice(const std::vector<float>& v, double fromSeconds, double seconds, int rate) {
    const size_t from = std::min(v.size(), static_cast<size_t>(fromSeconds * rate));
    const size_t n = std::min(v.size() - from, static_cast<size_t>(seconds * rate));
    return {v.data() + from, n};
}

inline float Peak(std::span<const float> x) {
    float peak = 0;
    for (float s : x) peak = std::max(peak, std::abs(s));
    return peak;
}

inline double Rms(std::span<const float> x) {
    if (x.empty()) return 0;
    double sum = 0;
    for (float s : x) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(x.size()));
}

// Hann-windowed magnitude spectrum of the first 2 * bins samples (zero-padded).
inline std::vector<float> Spectrum(std::span<const float> x, int bins) {
    std::vector<float> input(static_cast<size_t>(bins) * 2, 0.0f);
    std::copy_n(x.begin(), std::min(x.size(), input.size()), input.begin());
    std::vector<float> out(static_cast<size_t>(bins));
    SpectrumAnalyzer analyzer(bins);
    analyzer.Analyze(input, out, FFTWindow::Hanning);
    return out;
}

// Frequency of the strongest bin of a 16384-point spectrum, refined by a parabola through the peak.
inline double DominantFrequency(std::span<const float> x, int rate) {
    constexpr int kBins = 8192;
    const auto spectrum = Spectrum(x, kBins);
    size_t best = 1;
    for (size_t k = 1; k + 1 < spectrum.size(); ++k)
        if (spectrum[k] > spectrum[best]) best = k;
    const double a = spectrum[best - 1], b = spectrum[best], c = spectrum[best + 1];
    const double denominator = a - 2 * b + c;
    const double offset = denominator != 0 ? 0.5 * (a - c) / denominator : 0.0;
    return (static_cast<double>(best) + offset) * rate / (2.0 * kBins);
}

// Spectral energy within ±halfWidth Hz of frequency, from a spectrum of Spectrum(x, bins).
inline double SpectrumEnergyNear(const std::vector<float>& spectrum, int rate, double frequency, double halfWidth = 15.0) {
    const double binHz = rate / (2.0 * static_cast<double>(spectrum.size()));
    double sum = 0;
    for (size_t k = 0; k < spectrum.size(); ++k) {
        const double f = static_cast<double>(k) * binHz;
        if (std::abs(f - frequency) <= halfWidth) sum += static_cast<double>(spectrum[k]) * spectrum[k];
    }
    return sum;
}

// The same from the signal (Hann window, 16384 points).
inline double EnergyNear(std::span<const float> x, int rate, double frequency, double halfWidth = 15.0) {
    return SpectrumEnergyNear(Spectrum(x, 8192), rate, frequency, halfWidth);
}

// Crossings of zero with hysteresis, so that low-level noise and tails do not count.
inline size_t ZeroCrossings(std::span<const float> x, float hysteresis = 0.05f) {
    size_t count = 0;
    int side = 0;
    for (float s : x) {
        const int now = s > hysteresis ? 1 : (s < -hysteresis ? -1 : 0);
        if (now != 0 && now != side) {
            if (side != 0) ++count;
            side = now;
        }
    }
    return count;
}

// Seconds after `from` until the 10 ms RMS stays below `floor` for good.
inline double TailLength(const std::vector<float>& x, int rate, double fromSeconds, double floor) {
    const size_t window = static_cast<size_t>(rate / 100);
    const size_t from = static_cast<size_t>(fromSeconds * rate);
    double last = fromSeconds;
    for (size_t i = from; i + window <= x.size(); i += window)
        if (Rms({x.data() + i, window}) >= floor) last = static_cast<double>(i + window) / rate;
    return last - fromSeconds;
}

}  // namespace eng::test
