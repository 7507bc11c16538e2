#pragma once
// Tags and the 32 layers, named in assets/config/tags_layers.json:
//   { "tags": ["Animal", ...], "layers": { "8": "PlayerAni", ... } }
// The built-in names of the known engine are always present. Names compare exactly.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Statics.h"

namespace eng {

class TagManager {
public:
    static constexpr int kLayerCount = 32;

    // Reads the file; a missing or bad file keeps the built-in names and logs a warning.
    static void Load(const std::string& path);
    static bool IsTag(const std::string& tag);
    static const std::vector<std::string>& tags();
    static int NameToLayer(const std::string& name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);         // empty for unnamed layers
    static void ResetStatics();
    static inline StaticsRegistration s_statics{&TagManager::ResetStatics};  // every new App calls it

private:
    static inline std::vector<std::string> s_tags;
    static inline std::array<std::string, kLayerCount> s_layers;
};

}  // namespace eng
