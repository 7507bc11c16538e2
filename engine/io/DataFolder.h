#pragma once
// The per-app data folder: where the store, downloaded icons and pictures live.
// Default on desktop: $XDG_DATA_HOME/pawvella, else ~/.local/share/pawvella, created on first use.
// The app's core calls SetRoot for other platforms; tests point it at a temporary folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
public:
    // Overrides the folder; an empty path goes back to the platform default.
    static void SetRoot(const std::filesystem::path& root);

    // The folder, created if missing (a failure to create shows up when a file is opened).
    static std::filesystem::path Path();

    // Data-folder path for one plain file name, or nothing when the name could reach elsewhere:
    // empty, ".", anything containing "..", a '/' or '\\' separator, a ':' (drive letter or URL
    // scheme), a control character, or longer than 255 bytes. The caller warns on refusal.
    static std::optional<std::filesystem::path> Resolve(std::string_view fileName);
    static bool IsPlainFileName(std::string_view fileName);
    // A name of the engine's own files there: the store, its journals, the lock that keeps one
    // program per folder. Downloaded names must never be one of these.
    static bool IsEngineFile(std::string_view fileName);
    static constexpr const char* LockFileName = "instance.lock";

    // Writes one plain-named file of the data folder whole (see AtomicFile): a new file is the
    // player's alone (0600), a replaced one keeps its permissions. False with error on refusal.
    static bool WriteFile(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);

    // Bumped by every SetRoot, so holders of files under the old folder can notice the move.
    static std::uint64_t Generation();

    // A fresh, empty folder under the system temp folder (for tests and benchmarks);
    // empty path on failure. The caller removes it.
    static std::filesystem::path MakeTempDir(std::string_view prefix);
};

}  // namespace eng
