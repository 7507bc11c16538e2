/*
 * Collects bytes in a temporary file beside the target and puts it in the target's place on
 * Commit. The constructor checks the target, notes the mode of a file it will replace and opens
 * the temporary; Append and WriteAt then fill it. The first failure is kept in m_error, which
 * makes ok() false, so later calls do nothing and Commit refuses. An open descriptor marks a
 * temporary that Discard still has to remove, and Commit takes over that duty once it closes the
 * file.
 */
#include "engine/io/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

namespace fs = std::filesystem;

// A name no other writer in this process or another one will pick ("<name>.tmp.<pid>.<n>").
// The leading dot keeps it out of ordinary listings.
fs::path TempNameFor(const fs::path& path) {
    // The process id separates processes and the counter separates writers within one, including
    // those on other threads.
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + ".tmp." + std::to_string(getpid()) + "." +
                       std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Returns false always, so a check can report and fail in a single return statement.
bool SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// write may accept fewer bytes than asked, so the loop advances by what was taken; a signal that
// interrupts it just means another try.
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
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFileWriter::CheckTarget(const fs::path& target, std::string* error) {
    if (target.empty()) return SetError(error, "the path is empty");
    const std::string shown = "\"" + target.string() + "\"";
    struct stat st {};
    // lstat does not follow a symbolic link, so a link is seen as itself and refused even when it
    // points at a regular file.
    if (::lstat(target.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return true;
        return SetError(error, shown + " is " + KindOf(st.st_mode) + "; only a regular file is replaced");
    }
    // ENOENT can mean that the file or its folder is missing; only the first is acceptable, hence
    // the folder check below.
    if (errno != ENOENT) return SetError(error, shown + ": " + std::strerror(errno));
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat dir {};
    // stat, unlike lstat above, follows links, so a folder reached through a symbolic link is
    // accepted.
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
        return SetError(error, shown + ": folder \"" + folder.string() + "\" does not exist");
    return true;
}

AtomicFileWriter::AtomicFileWriter(fs::path target, unsigned newFileMode)
    : m_target(std::move(target)), m_mode(newFileMode) {
    if (!CheckTarget(m_target, &m_error)) return;
    struct stat st {};
    if (::lstat(m_target.c_str(), &st) == 0) {
        // Keeps the permission bits along with set-user-id, set-group-id and sticky, and drops the
        // file type bits.
        m_mode = st.st_mode & 07777;
        m_keepMode = true;
    }
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temp = TempNameFor(m_target);
        // O_EXCL makes open fail on an existing name instead of sharing or truncating someone's
        // file. Only that case (EEXIST) is worth another name; other errors end the loop.
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(m_mode));
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) m_error = "cannot create \"" + m_temp.string() + "\": " + std::strerror(errno);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Fail(const std::string& what, int err) {
    // Keeps the first error, as later ones are often just its consequences.
    if (m_error.empty()) m_error = what + " \"" + m_target.string() + "\": " + std::strerror(err);
}

void AtomicFileWriter::Discard() {
    // Without a descriptor there is nothing of ours to delete: either open failed, and m_temp may
    // name another writer's file, or Commit has already dealt with it.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temp.c_str());
    }
}

bool AtomicFileWriter::Append(const void* data, std::size_t size) {
    if (!ok()) return false;
    if (!WriteFully(m_fd, static_cast<const char*>(data), size)) Fail("cannot write", errno);
    return ok();
}

bool AtomicFileWriter::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
    if (!ok()) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // pwrite leaves the file position alone, so an Append after this still continues at the
        // end of the data.
        ssize_t n = ::pwrite(m_fd, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail("cannot write", errno);
            return false;
        }
        bytes += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit() {
    if (!ok()) {
        Discard();
        return false;
    }
    // The replaced file's permissions, exactly (the umask applied only to a new file's).
    if (m_keepMode && ::fchmod(m_fd, static_cast<mode_t>(m_mode)) != 0) Fail("cannot set permissions of", errno);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    if (ok() && ::fsync(m_fd) != 0) Fail("cannot write", errno);
    const int fd = m_fd;
    // Cleared before close so the destructor neither closes the descriptor again nor unlinks. From
    // here ok() is false, which also makes a second Commit return false, so the steps below test
    // m_error instead.
    m_fd = -1;
    if (::close(fd) != 0) Fail("cannot write", errno);
    // Something other than a regular file may have appeared meanwhile; it is never replaced.
    if (m_error.empty()) CheckTarget(m_target, &m_error);
    if (m_error.empty() && ::rename(m_temp.c_str(), m_target.c_str()) != 0) Fail("cannot write", errno);
    if (!m_error.empty()) {
        ::unlink(m_temp.c_str());
        return false;
    }
    SyncFolder(m_target.parent_path());
    return true;
}

}  // namespace eng
