#include "engine/audio/effects/AudioRingModulator.h"

#include <cmath>
#include <numbers>

namespace eng {

AudioRingModulator::AudioRingModulator() {
    Declare("frequency", frequency, 1.0f, 5000.0f);
    Declare("mix", mix, 0.0f, 1.0f);
}

void AudioRingModulator::Prepare(int rate) {
    sampleRate(rate);
    m_phase = 0;
}

void AudioRingModulator::Process(float* samples, size_t frames) {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    const double step = kTwoPi * frequency / sampleRate();
    const float dry = 1.0f - mix;
    for (size_t i = 0; i < frames; ++i) {
        const float carrier = static_cast<float>(std::sin(m_phase));
        samples[i] = samples[i] * (dry + mix * carrier);
        m_phase += step;
        if (m_phase >= kTwoPi) m_phase -= kTwoPi;
    }
}

void AudioRingModulator::Reset() { m_phase = 0; }

}  // namespace eng
