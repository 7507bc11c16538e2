#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// name in the same folder, are flushed to disk, then renamed over the target (and the folder is
// flushed so the rename itself survives a crash). Readers see the old file or the new one.
// Only a regular file or nothing is replaced (see AtomicFileWriter); a replaced file keeps its
// permissions, a new one gets newFileMode less the umask.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AtomicFile {
public:
    // True when the new content is in place. On failure the old file (if any) is untouched, the
    // temporary is removed and, if given, error says why.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr, unsigned newFileMode = 0666);
    static bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                      std::string* error = nullptr, unsigned newFileMode = 0666);

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
};

}  // namespace eng
