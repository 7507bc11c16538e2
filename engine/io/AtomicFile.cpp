/*
 * Reads and writes whole files in one call. Both Write overloads end in WriteBytes, which drives
 * one AtomicFileWriter from creation to commit, while ReadBytes is ReadAll with the result copied
 * into a byte vector.
 */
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

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    // The check is made on the open descriptor, so it describes the very file that is read. An
    // empty regular file yields an empty string, not nullopt.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.emplace();
        // The size is only a hint for the allocation; the loop reads until end of file, even if
        // the file has grown since.
        text->reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // A read that fails midway drops what was gathered, so a caller never takes a
                // partial text for the whole.
                text.reset();
                break;
            }
            if (n == 0) break;
            text->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

std::optional<std::vector<std::uint8_t>> AtomicFile::ReadBytes(const std::filesystem::path& path) {
    auto text = ReadAll(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace eng
