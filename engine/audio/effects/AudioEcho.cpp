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
    m_line.assign(static_cast<size_t>(2.0 * rate) + 2, 0.0f);
    m_write = 0;
    OnParameterChanged();
}

void AudioEcho::OnParameterChanged() {
    if (m_line.empty()) return;
    m_delayFrames = std::clamp<size_t>(static_cast<size_t>(std::lround(delay * sampleRate())), 1, m_line.size() - 1);
}

void AudioEcho::Process(float* samples, size_t frames) {
    const size_t size = m_line.size();
    size_t read = (m_write + size - m_delayFrames) % size;
    for (size_t i = 0; i < frames; ++i) {
        const float in = samples[i];
        const float delayed = m_line[read];
        m_line[m_write] = in + delayed * decay;
        samples[i] = in * dryMix + delayed * wetMix;
        if (++m_write == size) m_write = 0;
        if (++read == size) read = 0;
    }
}

void AudioEcho::Reset() {
    std::fill(m_line.begin(), m_line.end(), 0.0f);
    m_write = 0;
}

float AudioEcho::TailSeconds() const { return delay + DecaySeconds(delay, decay); }

}  // namespace eng
