#pragma once
// A resonant second-order filter unit (12 dB per octave). Parameters: "cutoff" 10..22000 Hz,
// "resonance" 0.5..10 (Q). AudioLowPass and AudioHighPass choose its shape.
#include "engine/audio/effects/AudioEffect.h"
#include "engine/audio/effects/Biquad.h"

namespace eng {

class AudioBiquadFilter : public AudioEffect {
public:
    void Prepare(int sampleRate) override;
    void Process(float* samples, size_t frames) override { m_filter.Process(samples, frames); }
    void Reset() override { m_filter.Clear(); }

    float cutoff = 5000.0f;
    float resonance = 0.707f;

protected:
    enum class Shape { LowPass, HighPass };
    explicit AudioBiquadFilter(Shape shape);
    void OnParameterChanged() override;

private:
    Shape m_shape;
    Biquad m_filter;
};

}  // namespace eng
