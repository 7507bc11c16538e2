#pragma once
// A file written in pieces that appears whole or not at all: the bytes go to a temporary name in
// the target's folder and are renamed over the target on Commit. Only a regular file (or nothing)
// is ever replaced: a device, a folder, a symbolic link or a socket at the target is refused before
// anything is written. A replaced file keeps its permissions; a new one gets newFileMode (less
// the umask).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target, unsigned newFileMode = 0666);
    ~AtomicFileWriter();  // an uncommitted temporary is removed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Whether the target may be written at all: a non-empty path whose folder exists, where a
    // regular file or nothing stands. error names the path and what stands there.
    static bool CheckTarget(const std::filesystem::path& target, std::string* error);

    bool ok() const { return m_fd >= 0 && m_error.empty(); }
    const std::string& error() const { return m_error; }

    bool Append(const void* data, std::size_t size);
    // Overwrites bytes already appended (headers whose sizes are known only at the end).
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t size);
    // Flushes to disk and renames over the target; false with error() when that fails.
    bool Commit();

private:
    void Fail(const std::string& what, int err);
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    unsigned m_mode = 0666;
    bool m_keepMode = false;
    std::string m_error;
};

}  // namespace eng
