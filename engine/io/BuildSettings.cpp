/*
 * Holds the build's text settings in a map owned by the current App's service. Load fills it,
 * Override changes entries that exist, and the other calls look things up. Overrides have to
 * follow Load, which starts from an empty map and would drop them.
 */
#include "engine/io/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/io/Json.h"

namespace eng {

BuildSettings& BuildSettings::Current() { return ServiceRegistry::Current().Get<BuildSettings>(); }

void BuildSettings::Load(const std::string& path) {
    auto& values = Current().m_values;
    // Cleared before parsing, so a missing or broken file leaves no settings rather than those of
    // an earlier load.
    values.clear();
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(path, error);
    if (!json || !json->is_object()) {
        Log::Warning("build settings: " + (json ? path + " is not an object" : error));
        return;
    }
    // Numbers, objects and other non-text values are skipped without a warning, and Has reports
    // them as absent.
    for (auto& [name, value] : json->items())
        if (value.is_string()) values[name] = value.get<std::string>();
}

std::string BuildSettings::Get(const std::string& name) {
    auto& values = Current().m_values;
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

bool BuildSettings::Has(const std::string& name) { return Current().m_values.count(name) > 0; }

bool BuildSettings::Override(const std::string& name, const std::string& value, std::string& error) {
    auto& values = Current().m_values;
    auto it = values.find(name);
    if (it == values.end()) {
        // With settings a and b, asking for x gives: unknown setting "x" (the build has: a b).
        error = "unknown setting \"" + name + "\" (the build has:";
        for (auto& [known, unused] : values) error += " " + known;
        error += ")";
        return false;
    }
    it->second = value;
    return true;
}

// The names come out sorted, since the map keeps its keys in order.
std::vector<std::string> BuildSettings::Names() {
    std::vector<std::string> names;
    for (auto& [name, unused] : Current().m_values) names.push_back(name);
    return names;
}

}  // namespace eng
