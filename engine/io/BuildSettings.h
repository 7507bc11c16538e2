#pragma once
// The build's settings: every top-level text value of assets/config/build.json (the app
// identifier, ad-unit ids, download addresses...), read when the App starts. A run may override
// any of them by name (`--setting NAME=VALUE`); a name the build does not have is refused.
#include <map>
#include <string>
#include <vector>

#include "engine/core/AppService.h"

namespace eng {

class BuildSettings : public AppService {
public:
    // The value, or empty when the build has no such setting.
    static std::string Get(const std::string& name);
    static bool Has(const std::string& name);
    // False with a message when the build has no setting of that name.
    static bool Override(const std::string& name, const std::string& value, std::string& error);
    static std::vector<std::string> Names();
    // Reads the build file of the current App (a missing or broken file is a warning).
    static void Load(const std::string& path);

private:
    static BuildSettings& Current();

    std::map<std::string, std::string> m_values;
};

}  // namespace eng
