/*
 * Declares the cutoff and resonance ranges and turns both values into low-pass coefficients.
 */
#include "engine/audio/effects/AudioLowPass.h"

namespace eng {

AudioLowPass::AudioLowPass() {
    Declare("cutoff", cutoff, 10.0f, 22000.0f);
    Declare("resonance", resonance, 0.5f, 10.0f);
}

void AudioLowPass::Prepare(int rate) {
    sampleRate(rate);
    // Drops the filter's memory, so sound from before this call does not ring on.
    m_filter.Clear();
    OnParameterChanged();
}

void AudioLowPass::OnParameterChanged() {
    if (sampleRate() > 0) m_filter.SetLowPass(sampleRate(), cutoff, resonance);
}

}  // namespace eng
