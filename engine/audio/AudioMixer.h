#pragma once
// A mixer asset: named groups, each a chain of effect units, routed into "Master".
// File format (assets/audio/mixer.json):
//   { "name": "VoiceMixer",
//     "groups": [
//       { "name": "Master" },
//       { "name": "Echo", "parent": "Master", "volume": 1.0,
//         "effects": [ { "type": "Echo", "delay": 0.25, "decay": 0.45, "wetMix": 0.6 } ] } ] }
// "Master" is created when the file does not name it; a group without "parent" goes to Master.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Asset.h"

namespace eng {

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr const char* kMasterName = "Master";
    // The project's mixer, under the asset root.
    static constexpr const char* kProjectAsset = "audio/mixer.json";
    // The asset path of a group of a mixer asset: "audio/mixer.json#Robot".
    static std::string GroupPath(const std::string& group, const std::string& mixerAsset = kProjectAsset) {
        return mixerAsset + "#" + group;
    }

    explicit AudioMixer(std::string name);
    // An empty mixer holding only "Master".
    static std::shared_ptr<AudioMixer> Create(const std::string& name);

    // Null with error set for unreadable JSON, an unknown effect type or parameter, a
    // duplicate group or a parent that does not exist.
    static std::shared_ptr<AudioMixer> FromJson(const std::string& text, std::string& error);
    static std::shared_ptr<AudioMixer> LoadFile(const std::string& path, std::string& error);

    const std::string& name() const { return m_name; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return m_master; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return m_groups; }
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    // The groups whose name starts with prefix ("" gives all), as the known engine's lookup.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& prefix) const;

    // Adds a group under parent (Master when null); null when the name is taken.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);

private:
    std::string m_name;
    std::shared_ptr<AudioMixerGroup> m_master;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
};

}  // namespace eng
