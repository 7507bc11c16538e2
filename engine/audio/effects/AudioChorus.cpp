#include "engine/audio/effects/AudioChorus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

AudioChorus::AudioChorus() {
    Declare("delay", delay, 0.0005f, 0.1f);
    Declare("depth", depth, 0.0f, 1.0f);
    Declare("rate", rate, 0.01f, 20.0f);
    Declare("feedback", feedback, -0.95f, 0.95f);
    Declare("wetMix", wetMix, 0.0f, 1.0f);
    Declare("dryMix", dryMix, 0.0f, 1.0f);
}

AudioChorus* AudioChorus::AsFlanger(AudioChorus* chorus) {
    chorus->m_typeName = "Flanger";
    chorus->delay = 0.003f;
    chorus->depth = 0.7f;
    chorus->rate = 0.25f;
    chorus->feedback = 0.6f;
    chorus->wetMix = 0.7f;
    chorus->dryMix = 1.0f;
    return chorus;
}

void AudioChorus::Prepare(int sampleRateHz) {
    sampleRate(sampleRateHz);
    // The longest sweep: delay 0.1 s at full depth, plus interpolation room.
    m_line.assign(static_cast<size_t>(0.2 * sampleRateHz) + 4, 0.0f);
    m_write = 0;
    m_phase = 0;
}

void AudioChorus::Process(float* samples, size_t frames) {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    const size_t size = m_line.size();
    const double centre = static_cast<double>(delay) * sampleRate();
    const double sweep = centre * depth;
    const double step = kTwoPi * rate / sampleRate();
    const double maxDelay = static_cast<double>(size - 3);
    for (size_t i = 0; i < frames; ++i) {
        const double d = std::clamp(centre + sweep * std::sin(m_phase), 1.0, maxDelay);
        const double readPos = static_cast<double>(m_write) + static_cast<double>(size) - d;
        const size_t i0 = static_cast<size_t>(readPos) % size;
        const size_t i1 = (i0 + 1) % size;
        const float frac = static_cast<float>(readPos - std::floor(readPos));
        const float delayed = m_line[i0] + (m_line[i1] - m_line[i0]) * frac;
        const float in = samples[i];
        m_line[m_write] = in + delayed * feedback;
        samples[i] = in * dryMix + delayed * wetMix;
        if (++m_write == size) m_write = 0;
        m_phase += step;
        if (m_phase >= kTwoPi) m_phase -= kTwoPi;
    }
}

void AudioChorus::Reset() {
    std::fill(m_line.begin(), m_line.end(), 0.0f);
    m_write = 0;
    m_phase = 0;
}

float AudioChorus::TailSeconds() const {
    const float longest = delay * (1.0f + depth);
    const float fb = std::abs(feedback);
    if (fb < 0.001f) return longest;
    return longest * (std::log(0.001f) / std::log(fb) + 1.0f);
}

}  // namespace eng
