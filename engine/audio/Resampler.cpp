/*
 * Converts interleaved audio between sample rates by placing each output frame at a fractional
 * position in a history of input frames. Process appends input and Emit produces each frame whose
 * neighbours on both sides have arrived, then drops history that is no longer needed. Flush
 * supplies silence for the missing right-hand neighbours, emits the remainder and resets for a new
 * stream. Counts of input, output and dropped frames since the last Reset tie the positions
 * together.
 */
#include "engine/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr int kZeroCrossings = 16;     // of the kernel, each side
constexpr int kTableResolution = 256;  // table points per zero crossing
constexpr double kKaiserBeta = 8.0;

// Sums the power series of the modified Bessel function, getting each term from the one before, so
// no factorials or large powers are formed.
double BesselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}
}  // namespace

// The clamps keep the divisions from meeting zero, and the step and cutoff rely on the rates being
// declared before them in the class. From 48000 to 16000 the step is 3 and the cutoff about 0.323;
// when the rate rises, the cutoff is 0.97.
Resampler::Resampler(int inputRate, int outputRate, int channels, Quality quality)
    : m_inputRate(std::max(inputRate, 1)),
      m_outputRate(std::max(outputRate, 1)),
      m_channels(std::max(channels, 1)),
      m_quality(quality),
      m_step(static_cast<double>(m_inputRate) / m_outputRate),
      m_cutoff(std::min(1.0, static_cast<double>(m_outputRate) / m_inputRate) * 0.97) {
    BuildTable();
    Reset();
}

void Resampler::BuildTable() {
    if (m_quality != Quality::Sinc) return;
    // Point 4096 is the kernel's edge at 16 crossings, and one more point gives interpolation
    // there a right-hand neighbour.
    const int points = kZeroCrossings * kTableResolution + 2;
    m_table.resize(static_cast<size_t>(points));
    const double i0Beta = BesselI0(kKaiserBeta);
    for (int i = 0; i < points; ++i) {
        const double x = static_cast<double>(i) / kTableResolution;  // in zero crossings
        const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        // The extra point lies past the edge, and without the clamp the square root below would
        // get a negative number.
        const double r = std::min(x / kZeroCrossings, 1.0);
        const double kaiser = BesselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / i0Beta;
        m_table[static_cast<size_t>(i)] = static_cast<float>(sinc * kaiser);
    }
}

float Resampler::Tap(double x) const {
    // The kernel is symmetric, so only its right half is stored: -1.5 crossings reads point 384.
    const double at = std::abs(x) * kTableResolution;
    const size_t i = static_cast<size_t>(at);
    if (i + 1 >= m_table.size()) return 0.0f;
    const float frac = static_cast<float>(at - static_cast<double>(i));
    return m_table[i] + (m_table[i + 1] - m_table[i]) * frac;
}

int Resampler::HalfWidth() const {
    if (m_quality == Quality::Linear) return 1;
    // A lower cutoff stretches the kernel over more input: 17 frames a side when the rate rises,
    // 50 from 48000 to 16000.
    return static_cast<int>(std::ceil(kZeroCrossings / m_cutoff));
}

void Resampler::Reset() {
    // The history starts with silence before the first input frame, so the first output frame
    // lines up with the first input frame.
    const size_t lead = static_cast<size_t>(HalfWidth());
    // The silent lead is as long as the filter's reach, so the taps left of output frame 0 stay
    // inside the history.
    m_history.assign(lead * static_cast<size_t>(m_channels), 0.0f);
    m_start = static_cast<double>(lead);
    m_dropped = 0;
    m_inputFrames = 0;
    m_outputFrames = 0;
}

void Resampler::Emit(std::vector<float>& out, int64_t limit) {
    const size_t channels = static_cast<size_t>(m_channels);
    const int half = HalfWidth();
    const int64_t available = static_cast<int64_t>(m_history.size() / channels);
    // Each output frame's place is computed afresh from its index, never accumulated, so that the
    // output is the same however the input is cut into blocks.
    auto positionOf = [&](int64_t outputFrame) {
        return m_start + static_cast<double>(outputFrame) * m_step - static_cast<double>(m_dropped);
    };
    while (m_outputFrames < limit) {
        const double position = positionOf(m_outputFrames);
        const int64_t centre = static_cast<int64_t>(std::floor(position));
        // The rightmost tap has not arrived yet, so this frame waits for more input or for Flush.
        if (centre + half >= available) break;
        const double frac = position - static_cast<double>(centre);
        for (size_t c = 0; c < channels; ++c) {
            float value = 0;
            if (m_quality == Quality::Linear) {
                const float a = m_history[static_cast<size_t>(centre) * channels + c];
                const float b = m_history[static_cast<size_t>(centre + 1) * channels + c];
                value = a + (b - a) * static_cast<float>(frac);
            } else {
                double sum = 0;
                for (int k = -half + 1; k <= half; ++k) {
                    // Scaling the distance by the cutoff widens the sinc and so lowers its pass
                    // band. Multiplying the sum by the cutoff afterwards brings the gain back to
                    // about 1.
                    const double distance = (static_cast<double>(k) - frac) * m_cutoff;
                    sum += m_history[static_cast<size_t>(centre + k) * channels + c] * Tap(distance);
                }
                value = static_cast<float>(sum * m_cutoff);
            }
            out.push_back(value);
        }
        ++m_outputFrames;
    }
    // Drop the frames no later output can reach.
    const int64_t keepFrom = std::max<int64_t>(static_cast<int64_t>(std::floor(positionOf(m_outputFrames))) - half, 0);
    if (keepFrom > 0) {
        // With a large step the next position can lie beyond the history, so no more than what is
        // there is dropped. m_dropped counts what was really removed, which keeps positionOf
        // right.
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
    // Enough silence for the last output frame's right-hand taps. It is not added to
    // m_inputFrames, so it creates no extra output.
    const size_t pad = static_cast<size_t>(HalfWidth() + 1) * static_cast<size_t>(m_channels);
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
