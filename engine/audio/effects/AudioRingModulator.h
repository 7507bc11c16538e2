#pragma once
// Ring modulation: the input times a sine carrier, which moves every partial f to f ± carrier
// (the metallic "robot" sidebands). Parameters: "frequency" 1..5000 Hz, "mix" 0..1.
#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/SineOscillator.h"

namespace eng {

class AudioRingModulator : public AudioEffect {
public:
    AudioRingModulator();

    const char* TypeName() const override { return "RingModulator"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override;
    void Reset() override;

    float frequency = 30.0f;
    float mix = 1.0f;

protected:
    void OnParameterChanged() override;

private:
    SineOscillator m_carrier;
};

}  // namespace eng
