#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

void SetError(std::string* error, const std::string& what, const std::filesystem::path& path,
              int err) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
}

// A name no other writer in this process or another one will pick ("<name>.tmp.<pid>.<n>").
// The leading dot keeps it out of ordinary listings.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + ".tmp." + std::to_string(getpid()) + "." +
                       std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteBytes(const std::filesystem::path& path, const char* data, std::size_t size,
                std::string* error) {
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TempNameFor(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, "cannot create", temp, errno);
        return false;
    }
    bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", path, err);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                       std::string* error) {
    return WriteBytes(path, bytes.data(), bytes.size(), error);
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                       std::string* error) {
    return WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.emplace();
        text->reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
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
