#include "engine/audio/effects/AudioDistortion.h"

#include <cmath>

namespace eng {

AudioDistortion::AudioDistortion() {
    Declare("level", level, 0.0f, 1.0f);
    Declare("mix", mix, 0.0f, 1.0f);
    Declare("outputGain", outputGain, 0.0f, 2.0f);
}

void AudioDistortion::Prepare(int rate) { sampleRate(rate); }

float AudioDistortion::Drive() const { return 1.0f + 49.0f * level * level; }

void AudioDistortion::Process(float* samples, size_t frames) {
    const float drive = Drive();
    const float normalize = 1.0f / std::tanh(drive);  // a full-scale input stays full scale
    const float dry = (1.0f - mix) * outputGain;
    const float wet = mix * normalize * outputGain;
    for (size_t i = 0; i < frames; ++i) {
        const float x = samples[i];
        samples[i] = x * dry + std::tanh(x * drive) * wet;
    }
}

}  // namespace eng
