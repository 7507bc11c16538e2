#include "engine/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <numbers>

namespace eng {

namespace {
constexpr int kZeroCrossings = 16;  // of the kernel, each side
constexpr double kKaiserBeta = 8.0;

double BesselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Eight running sums so the loop pipelines (and vectorises) without reordering one long sum.
float Dot(const float* a, const float* b, int n) {
    float s[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int j = 0; j < 8; ++j) s[j] += a[i + j] * b[i + j];
    float sum = ((s[0] + s[4]) + (s[1] + s[5])) + ((s[2] + s[6]) + (s[3] + s[7]));
    for (; i < n; ++i) sum += a[i] * b[i];
    return sum;
}

float StridedDot(const float* a, size_t stride, const float* b, int n) {
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += a[static_cast<size_t>(i) * stride] * b[i];
    return sum;
}
}  // namespace

Resampler::Resampler(int inputRate, int outputRate, int channels, Quality quality)
    : m_inputRate(std::max(inputRate, 1)),
      m_outputRate(std::max(outputRate, 1)),
      m_channels(std::max(channels, 1)),
      m_quality(quality),
      m_cutoff(std::min(1.0, static_cast<double>(m_outputRate) / m_inputRate) * 0.97) {
    const int64_t common = std::gcd(m_inputRate, m_outputRate);
    m_stepInput = m_inputRate / common;
    m_phases = m_outputRate / common;
    m_half = quality == Quality::Linear ? 1 : static_cast<int>(std::ceil(kZeroCrossings / m_cutoff));
    m_lead = m_half;
    BuildPhases();
    Reset();
}

double Resampler::Kernel(double x) const {
    x = std::abs(x);
    if (x >= kZeroCrossings) return 0.0;
    const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double r = x / kZeroCrossings;
    return sinc * BesselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / BesselI0(kKaiserBeta);
}

void Resampler::KernelAt(double frac, float* taps) const {
    // Tap j weighs input frame centre + j - half + 1.
    for (int j = 0; j < 2 * m_half; ++j) {
        const double distance = (static_cast<double>(j - m_half + 1) - frac) * m_cutoff;
        taps[j] = static_cast<float>(Kernel(distance) * m_cutoff);
    }
}

void Resampler::BuildPhases() {
    if (m_quality != Quality::Sinc) return;
    const size_t width = static_cast<size_t>(2 * m_half);
    if (m_phases > kMaxPhases) {
        m_scratch.resize(width);
        return;
    }
    m_kernels.resize(static_cast<size_t>(m_phases) * width);
    for (int64_t p = 0; p < m_phases; ++p)
        KernelAt(static_cast<double>(p) / static_cast<double>(m_phases), &m_kernels[static_cast<size_t>(p) * width]);
}

void Resampler::Reset() {
    // The history starts with silence before the first input frame, so the first output frame
    // lines up with the first input frame.
    m_history.assign(static_cast<size_t>(m_lead) * static_cast<size_t>(m_channels), 0.0f);
    m_dropped = 0;
    m_inputFrames = 0;
    m_outputFrames = 0;
}

void Resampler::Emit(std::vector<float>& out, int64_t limit) {
    const size_t channels = static_cast<size_t>(m_channels);
    const int half = m_half;
    const int width = 2 * half;
    const int64_t available = static_cast<int64_t>(m_history.size() / channels);
    // Each output frame's place follows exactly from its index (integer arithmetic on the reduced
    // ratio), so the output is the same however the input is cut into blocks.
    auto centreOf = [&](int64_t outputFrame) {
        return m_lead + (outputFrame * m_stepInput) / m_phases - m_dropped;
    };
    while (m_outputFrames < limit) {
        const int64_t centre = centreOf(m_outputFrames);
        if (centre + half >= available) break;
        const int64_t phase = (m_outputFrames * m_stepInput) % m_phases;
        const float* frame = &m_history[static_cast<size_t>(centre) * channels];
        if (m_quality == Quality::Linear) {
            const float frac = static_cast<float>(static_cast<double>(phase) / static_cast<double>(m_phases));
            for (size_t c = 0; c < channels; ++c) out.push_back(frame[c] + (frame[c + channels] - frame[c]) * frac);
        } else {
            const float* taps = m_kernels.empty() ? m_scratch.data() : &m_kernels[static_cast<size_t>(phase * width)];
            if (m_kernels.empty()) KernelAt(static_cast<double>(phase) / static_cast<double>(m_phases), m_scratch.data());
            const float* first = frame - static_cast<size_t>(half - 1) * channels;
            if (channels == 1)
                out.push_back(Dot(first, taps, width));
            else
                for (size_t c = 0; c < channels; ++c) out.push_back(StridedDot(first + c, channels, taps, width));
        }
        ++m_outputFrames;
    }
    // Drop the frames no later output can reach.
    const int64_t keepFrom = std::max<int64_t>(centreOf(m_outputFrames) - half, 0);
    if (keepFrom > 0) {
        const int64_t drop = std::min(keepFrom, available);
        m_history.erase(m_history.begin(), m_history.begin() + static_cast<std::ptrdiff_t>(drop * static_cast<int64_t>(channels)));
        m_dropped += drop;
    }
}

int64_t Resampler::ExpectedOutput() const {
    // Integer division rounded up: 100 frames from 48000 to 16000 give 34.
    return (m_inputFrames * m_outputRate + m_inputRate - 1) / m_inputRate;
}

void Resampler::Process(std::span<const float> input, std::vector<float>& out) {
    m_history.insert(m_history.end(), input.begin(), input.end());
    // Input must consist of whole frames, because a partial one would enter the history without
    // being counted.
    m_inputFrames += static_cast<int64_t>(input.size() / static_cast<size_t>(m_channels));
    Emit(out, ExpectedOutput());
}

void Resampler::Flush(std::vector<float>& out) {
    const size_t pad = static_cast<size_t>(m_half + 1) * static_cast<size_t>(m_channels);
    m_history.insert(m_history.end(), pad, 0.0f);
    Emit(out, ExpectedOutput());
    Reset();
}

std::vector<float> Resampler::Convert(std::span<const float> input, int channels, int inputRate, int outputRate,
                                      Quality quality) {
    // Equal rates return a plain copy, since the filter would still cut the top of the band.
    if (inputRate == outputRate) return {input.begin(), input.end()};
    Resampler resampler(inputRate, outputRate, channels, quality);
    std::vector<float> out;
    out.reserve(static_cast<size_t>(static_cast<double>(input.size()) * outputRate / inputRate) + 16);
    resampler.Process(input, out);
    resampler.Flush(out);
    return out;
}

}  // namespace eng
