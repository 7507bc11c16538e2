#pragma once
// Where screenshots are saved: the first usable data folder of the device, chosen once per run.
// On a phone the app's folders on internal and external storage come first; on the desktop (not
// an installed app) the per-app data folder is the only candidate. A folder is usable when its
// parent exists, it exists or can be made, and a file can be written in it and removed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Statics.h"

namespace cat {

class ScreenShotPath {
public:
    // The first usable folder, or none.
    static std::optional<std::string> persistentDataPath();
    static std::vector<std::string> persistentDataPaths();
    static std::string persistentDataPathInternal();
    static std::string persistentDataPathExternal();

    // "/" + the components joined by "/" when that folder is usable (made if missing); else empty.
    static std::string TryFolder(const std::vector<std::string>& components);
    static bool IsUsable(const std::string& path);
    // Whether the game runs as the app installed on a phone (never on the desktop).
    static inline bool runningOnDevice = false;

    static void ResetStatics() { _persistentDataPaths.reset(); }
    static inline eng::StaticsRegistration s_statics{&ScreenShotPath::ResetStatics};

private:
    static inline std::optional<std::vector<std::string>> _persistentDataPaths;
};

}  // namespace cat
