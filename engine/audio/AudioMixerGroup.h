#pragma once
// A named group of an audio mixer: sources routed to it are summed, run through its chain of
// effect units and passed on to its parent group (the mixer's "Master" at the end).
// Groups are assets: "audio/mixer.json#Robot" is the group "Robot" of that mixer. The effect
// state belongs to the group, so every source routed to it shares one chain.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/effects/AudioEffect.h"
#include "engine/scene/Asset.h"

namespace eng {

class AudioMixer;

class AudioMixerGroup : public Asset {
public:
    explicit AudioMixerGroup(std::string name);
    ~AudioMixerGroup() override;

    const std::string& name() const { return m_name; }
    std::shared_ptr<AudioMixer> audioMixer() const { return m_mixer.lock(); }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return m_parent; }
    void parent(std::shared_ptr<AudioMixerGroup> group) { m_parent = std::move(group); }
    void audioMixer(std::weak_ptr<AudioMixer> mixer) { m_mixer = std::move(mixer); }

    float volume = 1.0f;  // linear gain after the chain

    void AddEffect(std::unique_ptr<AudioEffect> effect);
    const std::vector<std::unique_ptr<AudioEffect>>& effects() const { return m_effects; }
    AudioEffect* FindEffect(const std::string& typeName) const;
    float TailSeconds() const;  // the chain's tails added, as its units run in series

    // Runs the chain over one mono block in place at sampleRate (prepares the units on a new rate).
    void Process(float* samples, size_t frames, int sampleRate);
    void Reset();

private:
    std::string m_name;
    std::weak_ptr<AudioMixer> m_mixer;
    std::shared_ptr<AudioMixerGroup> m_parent;
    std::vector<std::unique_ptr<AudioEffect>> m_effects;
    int m_preparedRate = 0;
};

}  // namespace eng
