/*
 * Mixes each sample with a copy read from a delay line at a distance that a sine moves back and
 * forth, and feeds part of that copy back into the line. Prepare has to run before Process,
 * because it sizes the line and gives the oscillator its step. A parameter change only retunes the
 * oscillator, since Process picks up the other fields at each block.
 */
#include "engine/audio/effects/AudioChorus.h"

#include <algorithm>
#include <cmath>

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
    m_line.Resize(static_cast<size_t>(0.2 * sampleRateHz) + 4);
    m_sweep.Reset();
    OnParameterChanged();
}

void AudioChorus::OnParameterChanged() {
    if (sampleRate() > 0) m_sweep.Set(rate, sampleRate());
}

void AudioChorus::Process(float* samples, size_t frames) {
    const float centre = delay * static_cast<float>(sampleRate());
    // At 48000 Hz the default 0.02 s and depth 0.5 give a centre of 960 frames and a sweep of 480,
    // so the delay runs from 480 to 1440.
    const float sweep = centre * depth;
    const float maxDelay = static_cast<float>(m_line.size() - 3);
    for (size_t i = 0; i < frames; ++i) {
        // The line is read before this sample is written, so 1 is the shortest delay; the upper
        // bound leaves room for the second sample that interpolation reads.
        const float d = std::clamp(centre + sweep * m_sweep.Next(), 1.0f, maxDelay);
        const float delayed = m_line.ReadInterpolated(d);
        const float in = samples[i];
        m_line.Write(in + delayed * feedback);
        samples[i] = in * dryMix + delayed * wetMix;
    }
}

void AudioChorus::Reset() {
    m_line.Clear();
    m_sweep.Reset();
}

float AudioChorus::TailSeconds() const {
    // The sine peaks at 1, so this is the slowest trip round the loop; the sign of the feedback
    // does not affect how fast it decays.
    const float longest = delay * (1.0f + depth);
    return longest + DecaySeconds(longest, std::abs(feedback));
}

}  // namespace eng
