/*
 * Runs a block through the group's effects in order, in place, and then applies the group volume.
 * Units are prepared for a sample rate before they process, and m_preparedRate remembers which
 * one.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace eng {

AudioMixerGroup::AudioMixerGroup(std::string name) : m_name(std::move(name)) {}

AudioMixerGroup::~AudioMixerGroup() = default;

void AudioMixerGroup::AddEffect(std::unique_ptr<AudioEffect> effect) {
    // A unit added after mixing began is prepared at once, because Process prepares only when the
    // rate changes. Before that the rate is 0, and the first Process prepares it.
    if (m_preparedRate > 0) effect->Prepare(m_preparedRate);
    m_effects.push_back(std::move(effect));
}

AudioEffect* AudioMixerGroup::FindEffect(const std::string& typeName) const {
    for (auto& effect : m_effects)
        if (typeName == effect->TypeName()) return effect.get();
    return nullptr;
}

float AudioMixerGroup::TailSeconds() const {
    // Units run in series, so their tails add up.
    float tail = 0;
    for (auto& effect : m_effects) tail += effect->TailSeconds();
    return tail;
}

void AudioMixerGroup::Process(float* samples, size_t frames, int sampleRate) {
    if (sampleRate != m_preparedRate) {
        for (auto& effect : m_effects) effect->Prepare(sampleRate);
        m_preparedRate = sampleRate;
    }
    for (auto& effect : m_effects) effect->Process(samples, frames);
    if (volume != 1.0f)
        for (size_t i = 0; i < frames; ++i) samples[i] *= volume;
}

void AudioMixerGroup::Reset() {
    for (auto& effect : m_effects) effect->Reset();
}

}  // namespace eng
