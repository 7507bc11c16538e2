#include "app/RunSettings.h"

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/scene/App.h"
#include "engine/io/BuildSettings.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlatformService.h"

namespace app {

int RunSettings::Check(std::string& error) {
    if (!date.empty()) {
        m_date = eng::DateTime::Parse(date);
        if (!m_date) {
            error = "--date: \"" + date + "\" is not a date such as 2023-09-12 or 2023-09-12T10:00";
            return 2;
        }
    }
    for (const std::string& setting : settings) {
        auto equals = setting.find('=');
        if (equals == std::string::npos || equals == 0) {
            error = "--setting: \"" + setting + "\" is not NAME=VALUE";
            return 2;
        }
        // The identifier names the app's files (its photos): checked as a downloaded name is.
        const std::string value = setting.substr(equals + 1);
        if (setting.substr(0, equals) == "identifier" && !eng::DataFolder::IsPlainFileName(value)) {
            error = "--setting: identifier \"" + value + "\" is not an app identifier such as com.pawvella.cat";
            return 2;
        }
    }
    if (!adsFile.empty()) {
        m_script = eng::ads::AdScript::LoadFile(adsFile, error);
        if (!m_script) {
            error = "--ads: " + error;
            return 1;
        }
    }
    return 0;
}

bool RunSettings::Apply(eng::App& app, std::string& error) const {
    // Overrides go first, because the identifier read below may be one of them.
    for (const std::string& setting : settings) {
        auto equals = setting.find('=');
        // The split is at the first '=', so "a=b=c" sets a to "b=c".
        if (!eng::BuildSettings::Override(setting.substr(0, equals), setting.substr(equals + 1), error)) {
            error = "--setting: " + error;
            return false;
        }
    }
    // The device reports the identifier the build (or the run) gives the app.
    if (std::string identifier = eng::BuildSettings::Get("identifier"); !identifier.empty())
        app.Service<eng::PlatformService>().identifier = identifier;
    // Without a script or date, the ad networks and the clock are left as they are.
    if (m_script) eng::ads::SimulatedAdNetworks::Current().UseScript(*m_script);
    if (m_date) eng::Clock::Set(*m_date);
    return true;
}

}  // namespace app
