#pragma once
// Effect units by the type name a mixer asset uses: "PitchShifter", "Echo", "Reverb",
// "Distortion", "RingModulator", "LowPass", "HighPass", "Chorus", "Flanger".
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/effects/AudioEffect.h"

namespace eng {

class AudioEffectFactory {
public:
    // Null for an unknown type.
    static std::unique_ptr<AudioEffect> Create(const std::string& typeName);
    static std::vector<std::string> TypeNames();
};

}  // namespace eng
