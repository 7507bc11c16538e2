/*
 * Plays each sample together with one read from a delay line, then stores the input plus the
 * decayed repeat so that repeats feed later ones. The delay in frames is worked out ahead, when
 * the unit is prepared or a parameter changes, and Process only uses the result.
 */
#include "engine/audio/effects/AudioEcho.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioEcho::AudioEcho() {
    Declare("delay", delay, 0.01f, 2.0f);
    Declare("decay", decay, 0.0f, 0.95f);
    Declare("wetMix", wetMix, 0.0f, 1.0f);
    Declare("dryMix", dryMix, 0.0f, 1.0f);
}

void AudioEcho::Prepare(int rate) {
    sampleRate(rate);
    // Room for the longest delay, so that changing "delay" later never reallocates.
    m_line.Resize(static_cast<size_t>(2.0 * rate) + 2);
    OnParameterChanged();
}

void AudioEcho::OnParameterChanged() {
    if (m_line.size() < 2) return;  // not prepared yet
    // The default 0.5 s at 48000 Hz gives 24000 frames. The size check above keeps the upper bound
    // from falling below 1, which std::clamp does not allow.
    m_delayFrames = std::clamp<size_t>(static_cast<size_t>(std::lround(delay * sampleRate())), 1, m_line.size() - 1);
}

void AudioEcho::Process(float* samples, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        const float in = samples[i];
        const float delayed = m_line.Read(m_delayFrames);
        m_line.Write(in + delayed * decay);
        samples[i] = in * dryMix + delayed * wetMix;
    }
}

void AudioEcho::Reset() {
    m_line.Clear();
}

float AudioEcho::TailSeconds() const { return delay + DecaySeconds(delay, decay); }

}  // namespace eng
