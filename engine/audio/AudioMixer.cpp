/*
 * Builds mixers and their group trees, mostly from JSON. LoadFile reads the text and FromJson
 * works in two passes: the first creates the groups with their volumes and effects, the second
 * links them to their parents by name. An unreadable file, a root that is not an object or a
 * missing group list gives null with an error, while a bad group, effect or parent is logged and
 * then skipped or routed to Master. The parent links must stay free of loops, because the engine
 * follows them upwards until a group has no parent.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/audio/effects/AudioEffectFactory.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

// Builds one effect unit from its JSON object; problems are warnings naming the group and the
// unit, and the rest of the mixer still loads.
std::unique_ptr<AudioEffect> BuildEffect(const json& spec, const std::string& where) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
        Log::Warning(where + ": an effect needs a \"type\" name");
        return nullptr;
    }
    const std::string type = spec["type"].get<std::string>();
    auto effect = AudioEffectFactory::Create(type);
    if (!effect) {
        Log::Warning(where + ": unknown effect type \"" + type + "\"");
        return nullptr;
    }
    for (const auto& [key, value] : spec.items()) {
        if (key == "type") continue;
        // A quoted number such as "0.25" is a JSON string and is refused here too; the effect is
        // kept without that setting.
        if (!value.is_number()) {
            Log::Warning(where + ", " + type + ": parameter \"" + key + "\" is not a number");
            continue;
        }
        if (!effect->SetParameter(key, value.get<float>()))
            Log::Warning(where + ", " + type + ": unknown parameter \"" + key + "\"");
    }
    return effect;
}

// Walks up the parents and reports a group met twice: for A to B to A, the second insert of A
// fails. Without the set, such a walk would not end.
bool HasCycle(const std::shared_ptr<AudioMixerGroup>& group) {
    std::set<const AudioMixerGroup*> seen;
    for (auto g = group; g; g = g->parent())
        if (!seen.insert(g.get()).second) return true;
    return false;
}

}  // namespace

AudioMixer::AudioMixer(std::string name)
    : m_name(std::move(name)), m_master(std::make_shared<AudioMixerGroup>(kMasterName)) {
    m_groups.push_back(m_master);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(const std::string& name) {
    auto mixer = std::make_shared<AudioMixer>(name);
    // This cannot be done in the constructor, because no shared_ptr owns the mixer yet. A mixer
    // built directly leaves its Master without the link back.
    mixer->m_master->audioMixer(mixer);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (auto& group : m_groups)
        if (group->name() == name) return group;
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& prefix) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    // The comparison is case-sensitive, and a name shorter than the prefix does not match: "Rob"
    // finds "Robot", but "Robots" does not.
    for (auto& group : m_groups)
        if (group->name().compare(0, prefix.size(), prefix) == 0) found.push_back(group);
    return found;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    // Names must be unique within a mixer, since FindGroup returns the first match and parents and
    // "#Group" paths are looked up by name.
    if (FindGroup(name)) return nullptr;
    auto group = std::make_shared<AudioMixerGroup>(name);
    group->parent(parent ? std::move(parent) : m_master);
    // The link back is weak: the mixer owns its groups, and an owning link would keep both alive
    // forever.
    group->audioMixer(weak_from_this());
    m_groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& text, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "mixer file is not a JSON object";
        return nullptr;
    }
    if (!root.contains("groups") || !root["groups"].is_array()) {
        error = "mixer file has no \"groups\" list";
        return nullptr;
    }
    auto mixer = Create(root.value("name", std::string("AudioMixer")));
    std::vector<std::pair<std::shared_ptr<AudioMixerGroup>, std::string>> parents;

    for (const json& spec : root["groups"]) {
        if (!spec.is_object() || !spec.contains("name") || !spec["name"].is_string()) {
            Log::Warning("AudioMixer " + mixer->name() + ": a group needs a \"name\"");
            continue;
        }
        const std::string name = spec["name"].get<std::string>();
        const std::string where = "AudioMixer " + mixer->name() + ", group " + name;
        // Master already exists from Create, so its entry only adjusts it. For other names
        // AddGroup returns null on a repeat, so the first definition wins.
        std::shared_ptr<AudioMixerGroup> group = name == kMasterName ? mixer->master() : mixer->AddGroup(name);
        if (!group || (name == kMasterName && spec.contains("parent"))) {
            Log::Warning(where + ": the group is defined twice or Master names a parent; skipped");
            continue;
        }
        if (spec.contains("volume") && spec["volume"].is_number()) group->volume = spec["volume"].get<float>();
        // Until the second pass the group sits under Master, where AddGroup put it.
        if (name != kMasterName) parents.emplace_back(group, spec.value("parent", std::string(kMasterName)));
        if (spec.contains("effects") && spec["effects"].is_array())
            for (const json& effectSpec : spec["effects"])
                if (auto effect = BuildEffect(effectSpec, where)) group->AddEffect(std::move(effect));
    }

    // Parents are resolved after every group exists, so the file may list them in any order.
    for (auto& [group, parentName] : parents) {
        auto parent = mixer->FindGroup(parentName);
        if (!parent || parent == group) {
            Log::Warning("AudioMixer " + mixer->name() + ", group " + group->name() + ": no parent group \"" +
                         parentName + "\"; routed to Master");
            parent = mixer->master();
        }
        group->parent(parent);
        // Checking after each link means a loop can only come from the link just made, so undoing
        // that one is enough. If A names B and B names A, A goes under B, then B closes the loop
        // and is sent to Master, leaving A, B, Master.
        if (HasCycle(group)) {
            Log::Warning("AudioMixer " + mixer->name() + ", group " + group->name() +
                         ": its parents form a loop; routed to Master");
            group->parent(mixer->master());
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read mixer file '" + path + "'";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto mixer = FromJson(text.str(), error);
    if (!mixer) error = "mixer file '" + path + "': " + error;
    return mixer;
}

}  // namespace eng
