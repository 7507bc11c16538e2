/*
 * Registers the two parameters with their ranges and derives the filter coefficients from them and
 * the sample rate.
 */
#include "engine/audio/effects/AudioBiquadFilter.h"

namespace eng {

AudioBiquadFilter::AudioBiquadFilter(Shape shape) : m_shape(shape) {
    Declare("cutoff", cutoff, 10.0f, 22000.0f);
    Declare("resonance", resonance, 0.5f, 10.0f);
}

void AudioBiquadFilter::Prepare(int rate) {
    sampleRate(rate);
    m_filter.Clear();
    OnParameterChanged();
}

void AudioBiquadFilter::OnParameterChanged() {
    // Without a rate there is nothing to compute from; Prepare calls this again once it has set
    // one.
    if (sampleRate() <= 0) return;
    if (m_shape == Shape::LowPass)
        m_filter.SetLowPass(sampleRate(), cutoff, resonance);
    else
        m_filter.SetHighPass(sampleRate(), cutoff, resonance);
}

}  // namespace eng
