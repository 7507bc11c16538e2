#pragma once
// Soft-clipping distortion: the signal is driven into a tanh-shaped curve, which adds odd harmonics.
// Parameters: "level" 0..1 (drive 1..50x), "mix" 0..1 (distorted share), "outputGain" 0..2.
#include "engine/audio/effects/AudioEffect.h"

namespace eng {

class AudioDistortion : public AudioEffect {
public:
    AudioDistortion();

    const char* TypeName() const override { return "Distortion"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override {}

    float level = 0.5f;
    float mix = 1.0f;
    float outputGain = 1.0f;

private:
    float Drive() const;
};

}  // namespace eng
