/*
 * Multiplies each sample by a blend of 1 and a sine carrier. The carrier's step is set from the
 * frequency once the sample rate is known.
 */
#include "engine/audio/effects/AudioRingModulator.h"

namespace eng {

AudioRingModulator::AudioRingModulator() {
    Declare("frequency", frequency, 1.0f, 5000.0f);
    Declare("mix", mix, 0.0f, 1.0f);
}

void AudioRingModulator::Prepare(int rate) {
    sampleRate(rate);
    m_carrier.Reset();
    OnParameterChanged();
}

void AudioRingModulator::OnParameterChanged() {
    if (sampleRate() > 0) m_carrier.Set(frequency, sampleRate());
}

void AudioRingModulator::Process(float* samples, size_t frames) {
    const float dry = 1.0f - mix;
    // A mix of 0 gives a factor of 1 and leaves the input unchanged, yet the carrier still
    // advances, so its phase keeps running.
    for (size_t i = 0; i < frames; ++i) samples[i] *= dry + mix * m_carrier.Next();
}

void AudioRingModulator::Reset() { m_carrier.Reset(); }

}  // namespace eng
