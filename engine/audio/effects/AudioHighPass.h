#pragma once
// Resonant high-pass (12 dB per octave). Parameters: "cutoff" 10..22000 Hz, "resonance" 0.5..10 (Q).
#include "engine/audio/effects/AudioBiquadFilter.h"

namespace eng {

class AudioHighPass : public AudioBiquadFilter {
public:
    AudioHighPass() : AudioBiquadFilter(Shape::HighPass) {}
    const char* TypeName() const override { return "HighPass"; }
};

}  // namespace eng
