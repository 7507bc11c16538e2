/*
 * Keeps a table of named, ranged pointers into a unit's own float fields, through which parameters
 * are set and read by name.
 */
#include "engine/audio/effects/AudioEffect.h"

#include <algorithm>
#include <cmath>

namespace eng {

void AudioEffect::Declare(const char* name, float& field, float min, float max) {
    // The entry holds the field's address, so the field must live as long as the table.
    m_parameters.push_back({name, &field, min, max});
}

bool AudioEffect::SetParameter(const std::string& name, float value) {
    for (auto& parameter : m_parameters) {
        if (parameter.name != name) continue;
        *parameter.value = std::clamp(value, parameter.min, parameter.max);
        // Runs after the clamped value is stored, because units recompute from their fields.
        OnParameterChanged();
        return true;
    }
    return false;
}

bool AudioEffect::GetParameter(const std::string& name, float& value) const {
    for (auto& parameter : m_parameters) {
        if (parameter.name != name) continue;
        value = *parameter.value;
        return true;
    }
    return false;
}

float AudioEffect::DecaySeconds(float loopSeconds, float gain) {
    // Also keeps zero and negative gains away from the logarithm.
    if (gain <= 0.001f) return 0.0f;
    // The quotient is the number of passes: a gain of 0.5 needs about 9.97, so a 0.5 s loop takes
    // about 5 s.
    return loopSeconds * std::log(0.001f) / std::log(gain);
}

}  // namespace eng
