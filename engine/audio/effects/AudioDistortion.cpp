#include "engine/audio/effects/AudioDistortion.h"

namespace eng {

AudioDistortion::AudioDistortion() {
    Declare("level", level, 0.0f, 1.0f);
    Declare("mix", mix, 0.0f, 1.0f);
    Declare("outputGain", outputGain, 0.0f, 2.0f);
}

void AudioDistortion::Prepare(int rate) { sampleRate(rate); }

float AudioDistortion::Drive() const { return 1.0f + 49.0f * level * level; }

namespace {
// tanh by its [3/2] Padé form, exact at 0 and at the clip point ±3, monotonic between: the
// same soft knee at a fraction of the cost of std::tanh.
inline float SoftClip(float x) {
    if (x >= 3.0f) return 1.0f;
    if (x <= -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}
}  // namespace

void AudioDistortion::Process(float* samples, size_t frames) {
    const float drive = Drive();
    const float normalize = 1.0f / SoftClip(drive);  // a full-scale input stays full scale
    const float dry = (1.0f - mix) * outputGain;
    const float wet = mix * normalize * outputGain;
    for (size_t i = 0; i < frames; ++i) {
        const float x = samples[i];
        samples[i] = x * dry + SoftClip(x * drive) * wet;
    }
}

}  // namespace eng
