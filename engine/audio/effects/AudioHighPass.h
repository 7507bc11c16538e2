#pragma once
// Resonant high-pass (12 dB per octave). Parameters: "cutoff" 10..22000 Hz, "resonance" 0.5..10 (Q).
#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/Biquad.h"

namespace eng {

class AudioHighPass : public AudioEffect {
public:
    AudioHighPass();

    const char* TypeName() const override { return "HighPass"; }
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override { m_filter.Process(samples, frames); }
    void Reset() override { m_filter.Clear(); }

    float cutoff = 5000.0f;
    float resonance = 0.707f;

protected:
    void OnParameterChanged() override;

private:
    Biquad m_filter;
};

}  // namespace eng
