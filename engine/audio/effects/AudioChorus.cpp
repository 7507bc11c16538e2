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
    m_line.assign(static_cast<size_t>(0.2 * sampleRateHz) + 4, 0.0f);
    m_write = 0;
    m_sweep.Reset();
    OnParameterChanged();
}

void AudioChorus::OnParameterChanged() {
    if (sampleRate() > 0) m_sweep.Set(rate, sampleRate());
}

void AudioChorus::Process(float* samples, size_t frames) {
    const size_t size = m_line.size();
    const float centre = delay * static_cast<float>(sampleRate());
    const float sweep = centre * depth;
    const float maxDelay = static_cast<float>(size - 3);
    for (size_t i = 0; i < frames; ++i) {
        const float d = std::clamp(centre + sweep * m_sweep.Next(), 1.0f, maxDelay);
        const auto whole = static_cast<size_t>(d);
        const float frac = d - static_cast<float>(whole);
        // Reading d frames back: between (write - whole) and the frame before it.
        size_t i0 = m_write + size - whole;
        if (i0 >= size) i0 -= size;
        const size_t i1 = i0 == 0 ? size - 1 : i0 - 1;
        const float delayed = m_line[i0] + (m_line[i1] - m_line[i0]) * frac;
        const float in = samples[i];
        m_line[m_write] = in + delayed * feedback;
        samples[i] = in * dryMix + delayed * wetMix;
        if (++m_write == size) m_write = 0;
    }
}

void AudioChorus::Reset() {
    std::fill(m_line.begin(), m_line.end(), 0.0f);
    m_write = 0;
    m_sweep.Reset();
}

float AudioChorus::TailSeconds() const {
    const float longest = delay * (1.0f + depth);
    return longest + DecaySeconds(longest, std::abs(feedback));
}

}  // namespace eng
