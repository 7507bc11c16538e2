#pragma once
// What one run changes about the world the game lives in: the simulated ad networks' script
// (--ads FILE), the local date and time (--date 2023-09-12T10:00) and build settings
// (--setting NAME=VALUE, repeatable).
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdScript.h"
#include "engine/platform/DateTime.h"

namespace eng {
class App;
}

namespace app {

struct RunSettings {
    std::string adsFile;
    std::string date;
    std::vector<std::string> settings;  // NAME=VALUE

    // Reads the files and texts: 0 when all are usable, else the exit code with a message naming
    // the problem (1 an ad script that cannot be read, 2 a date or setting that is no such text).
    int Check(std::string& error);
    // Applies them to a new App; false when the build has no setting of a given name (a command
    // line the program cannot follow).
    bool Apply(eng::App& app, std::string& error) const;

private:
    std::optional<eng::ads::AdScript> m_script;
    std::optional<eng::DateTime> m_date;
};

}  // namespace app
