/*
 * Keeps the known tags and layer names in static storage and translates between layer names and
 * numbers. ResetStatics puts back the built-in set, and Load then adds the file's tags and lays
 * its layer names over that set.
 */
#include "engine/scene/TagManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace eng {
// Layer 3 and those from 6 up stay unnamed until a file names them.
void TagManager::ResetStatics() {
    s_tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    s_layers = {};
    s_layers[0] = "Default";
    s_layers[1] = "TransparentFX";
    s_layers[2] = "Ignore Raycast";
    s_layers[4] = "Water";
    s_layers[5] = "UI";
}

void TagManager::Load(const std::string& path) {
    // An empty list means the built-in names are not in place yet.
    if (s_tags.empty()) ResetStatics();
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(path, error);
    if (!json) {
        Log::Warning("tags and layers: " + error);
        return;
    }
    if (auto it = json->find("tags"); it != json->end() && it->is_array())
        for (auto& tag : *it)
            if (tag.is_string() && !IsTag(tag.get<std::string>())) s_tags.push_back(tag.get<std::string>());
    if (auto it = json->find("layers"); it != json->end() && it->is_object()) {
        for (auto& [key, value] : it->items()) {
            // stoi throws on a key without a number, which leaves -1 for the range check to
            // reject.
            int index = -1;
            try {
                index = std::stoi(key);
            } catch (...) {
            }
            if (index < 0 || index >= kLayerCount || !value.is_string()) {
                Log::Warning("tags and layers: " + path + ": bad layer entry \"" + key + "\"");
                continue;
            }
            s_layers[static_cast<size_t>(index)] = value.get<std::string>();
        }
    }
}

bool TagManager::IsTag(const std::string& tag) {
    return std::find(s_tags.begin(), s_tags.end(), tag) != s_tags.end();
}

const std::vector<std::string>& TagManager::tags() { return s_tags; }

int TagManager::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (s_layers[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string TagManager::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return s_layers[static_cast<size_t>(layer)];
}

}  // namespace eng
