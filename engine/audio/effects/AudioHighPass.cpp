/*
 * Declares the cutoff and resonance ranges and turns both values into high-pass coefficients.
 */
#include "engine/audio/effects/AudioHighPass.h"

namespace eng {

AudioHighPass::AudioHighPass() {
    Declare("cutoff", cutoff, 10.0f, 22000.0f);
    Declare("resonance", resonance, 0.5f, 10.0f);
}

void AudioHighPass::Prepare(int rate) {
    sampleRate(rate);
    m_filter.Clear();
    // Needs the rate stored above, since the coefficients are skipped while it is zero.
    OnParameterChanged();
}

void AudioHighPass::OnParameterChanged() {
    if (sampleRate() > 0) m_filter.SetHighPass(sampleRate(), cutoff, resonance);
}

}  // namespace eng
