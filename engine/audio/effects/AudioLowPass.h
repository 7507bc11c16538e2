#pragma once
// Resonant low-pass (12 dB per octave). Parameters: "cutoff" 10..22000 Hz, "resonance" 0.5..10 (Q).
#include "engine/audio/effects/AudioBiquadFilter.h"

namespace eng {

class AudioLowPass : public AudioBiquadFilter {
public:
    AudioLowPass() : AudioBiquadFilter(Shape::LowPass) {}
    const char* TypeName() const override { return "LowPass"; }
};

}  // namespace eng
