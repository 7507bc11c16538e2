/*
 * Builds effect units from a fixed table that pairs each type name with a function returning a new
 * unit. Creation and the list of names both read this table, so a new entry shows up in both.
 */
#include "engine/audio/effects/AudioEffectFactory.h"

#include <functional>
#include <utility>

#include "engine/audio/effects/AudioChorus.h"
#include "engine/audio/effects/AudioDistortion.h"
#include "engine/audio/effects/AudioEcho.h"
#include "engine/audio/effects/AudioHighPass.h"
#include "engine/audio/effects/AudioLowPass.h"
#include "engine/audio/effects/AudioPitchShifter.h"
#include "engine/audio/effects/AudioReverb.h"
#include "engine/audio/effects/AudioRingModulator.h"

namespace eng {

namespace {

using Maker = std::unique_ptr<AudioEffect> (*)();

// Gives every unit type a plain function of the same signature, so that its address fits in the
// table.
template <class T>
std::unique_ptr<AudioEffect> Make() {
    return std::make_unique<T>();
}

// A flanger is a chorus with other starting values, set before the caller can apply its own
// parameters over them.
std::unique_ptr<AudioEffect> MakeFlanger() {
    auto chorus = std::make_unique<AudioChorus>();
    AudioChorus::AsFlanger(chorus.get());
    return chorus;
}

const std::pair<const char*, Maker> kMakers[] = {
    {"PitchShifter", &Make<AudioPitchShifter>},
    {"Echo", &Make<AudioEcho>},
    {"Reverb", &Make<AudioReverb>},
    {"Distortion", &Make<AudioDistortion>},
    {"RingModulator", &Make<AudioRingModulator>},
    {"LowPass", &Make<AudioLowPass>},
    {"HighPass", &Make<AudioHighPass>},
    {"Chorus", &Make<AudioChorus>},
    {"Flanger", &MakeFlanger},
};

}  // namespace

// Compares the names in table order, by exact and case-sensitive match; the caller owns the new
// unit, which still needs Prepare before it processes sound.
std::unique_ptr<AudioEffect> AudioEffectFactory::Create(const std::string& typeName) {
    for (const auto& [name, make] : kMakers)
        if (typeName == name) return make();
    return nullptr;
}

std::vector<std::string> AudioEffectFactory::TypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kMakers) names.emplace_back(entry.first);
    return names;
}

}  // namespace eng
