/*
 * Collects the folders the app can write to and keeps the list for the run. persistentDataPaths
 * asks for the internal, external and platform folders in that order, and persistentDataPath takes
 * the first. TryFolder builds the device candidates and passes them to IsUsable, which may create
 * the last directory and tests it with a probe file. runningOnDevice has to be set before the
 * first call, because the cached list ignores later changes until ResetStatics.
 */
#include "game/screenshot/ScreenShotPath.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Application.h"

namespace cat {

namespace fs = std::filesystem;

namespace {

std::string PlatformDataFolder() { return eng::DataFolder::Path().string(); }

bool WritableByProbe(const fs::path& folder) {
    // The random number keeps the probe from overwriting a file already in the folder.
    const fs::path probe = folder / ("probe_" + std::to_string(std::random_device{}()) + ".tmp");
    {
        // The inner scope closes the stream before the removal below, since some systems refuse to
        // delete an open file.
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
        out << "x";
        if (!out.good()) return false;
    }
    std::error_code ec;
    // With the error code a failed removal returns false instead of throwing, so the folder counts
    // as not writable.
    return fs::remove(probe, ec);
}

}  // namespace

bool ScreenShotPath::IsUsable(const std::string& path) {
    try {
        const fs::path folder(path);
        // create_directory makes one level only, so a missing parent rules the folder out.
        if (!fs::exists(folder.parent_path())) return false;
        if (!fs::exists(folder)) {
            eng::Log::Info("creating directory: " + path);
            fs::create_directory(folder);
        }
        if (!WritableByProbe(folder)) {
            eng::Log::Warning("persistent data path not writable: " + path);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        eng::Log::Warning(e.what());
        return false;
    }
}

std::string ScreenShotPath::TryFolder(const std::vector<std::string>& components) {
    std::string path;
    // {"mnt", "sdcard"} gives "/mnt/sdcard"; an empty list gives an empty path, which IsUsable
    // refuses because its parent does not exist.
    for (const auto& part : components) path += "/" + part;
    return IsUsable(path) ? path : std::string();
}

std::string ScreenShotPath::persistentDataPathInternal() {
    if (!runningOnDevice) return PlatformDataFolder();
    const std::string id = eng::Application::identifier();
    std::string path = TryFolder({"storage", "emulated", "0", "Android", "data", id, "files"});
    // On a device the result is never empty: the /data/data path stands in when the shared storage
    // folder is refused.
    return path.empty() ? "/data/data/" + id + "/files" : path;
}

std::string ScreenShotPath::persistentDataPathExternal() {
    if (!runningOnDevice) return {};
    const std::string id = eng::Application::identifier();
    for (const char* card : {"sdcard0", "sdcard1"})
        if (auto path = TryFolder({"storage", card, "Android", "data", id, "files"}); !path.empty()) return path;
    return TryFolder({"mnt", "sdcard", "Android", "data", id, "files"});
}

std::vector<std::string> ScreenShotPath::persistentDataPaths() {
    if (!_persistentDataPaths) {
        std::vector<std::string> paths;
        if (auto internal = persistentDataPathInternal(); !internal.empty()) paths.push_back(internal);
        if (auto external = persistentDataPathExternal(); !external.empty()) paths.push_back(external);
        const std::string platform = PlatformDataFolder();
        // On the desktop the internal path is already the platform folder, so this check keeps the
        // list at one entry.
        if (!platform.empty() && std::find(paths.begin(), paths.end(), platform) == paths.end()) paths.push_back(platform);
        _persistentDataPaths = paths;
    }
    return *_persistentDataPaths;
}

std::optional<std::string> ScreenShotPath::persistentDataPath() {
    auto paths = persistentDataPaths();
    if (paths.empty()) return std::nullopt;
    return paths.front();
}

}  // namespace cat
