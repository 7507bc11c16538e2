#include "engine/io/AtomicFile.h"

#include "engine/io/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

bool WriteBytes(const std::filesystem::path& path, const char* data, std::size_t size, unsigned newFileMode,
                std::string* error) {
    AtomicFileWriter writer(path, newFileMode);
    // When the writer could not open its temporary, Append already returns false, so this one test
    // covers every stage. If Append fails, Commit is skipped and the writer's destructor removes
    // the temporary.
    if (writer.Append(data, size) && writer.Commit()) return true;
    if (error) *error = writer.error();
    return false;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                       unsigned newFileMode) {
    return WriteBytes(path, bytes.data(), bytes.size(), newFileMode, error);
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                       std::string* error, unsigned newFileMode) {
    return WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), newFileMode, error);
}

namespace {

// The whole of a regular file, read in large blocks straight into the container.
template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<Container> content;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        content.emplace();
        // One byte more than the file holds, so that a file that did not grow ends in one read.
        std::size_t size = static_cast<std::size_t>(st.st_size) + 1;
        std::size_t used = 0;
        for (;;) {
            if (used == size) size = size * 2 + 65536;
            content->resize(size);
            ssize_t n = ::read(fd, content->data() + used, size - used);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                content.reset();
                break;
            }
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
        }
        if (content) content->resize(used);
    }
    ::close(fd);
    return content;
}

}  // namespace

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> AtomicFile::ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

}  // namespace eng
