#include "engine/io/DataFolder.h"

#include "engine/io/PrefsStore.h"

#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace eng {

namespace {

constexpr const char* AppFolderName = "pawvella";
constexpr std::size_t MaxFileNameBytes = 255;

// The mutex guards root; generation is atomic, so it can be polled without the lock.
struct State {
    std::mutex mutex;
    std::filesystem::path root;  // empty: platform default
    std::atomic<std::uint64_t> generation{0};
};

State& Folder() {
    static State state;
    return state;
}

// XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
std::filesystem::path DefaultRoot() {
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path p(xdg);
        if (p.is_absolute()) return p / AppFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / AppFolderName;
    return std::filesystem::temp_directory_path() / AppFolderName;
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    State& s = Folder();
    std::lock_guard lock(s.mutex);
    s.root = root;
    s.generation.fetch_add(1, std::memory_order_acq_rel);
}

std::filesystem::path DataFolder::Path() {
    State& s = Folder();
    std::filesystem::path p;
    {
        // The lock covers only the choice of root; creating the folder happens on the copy, so
        // slow disk work does not hold up other callers.
        std::lock_guard lock(s.mutex);
        p = s.root.empty() ? DefaultRoot() : s.root;
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

bool DataFolder::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > MaxFileNameBytes || name == ".") return false;
    // Refuses ".." anywhere, so "a..b" is turned down as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 names, are not negative and
    // caught by the control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool DataFolder::IsEngineFile(std::string_view name) {
    // The store's journals and temporary files all start with its name ("-wal", "-shm", ...).
    return name.starts_with(PrefsStore::DefaultFileName) || name == LockFileName;
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    return Path() / std::filesystem::path(std::string(fileName));
}

bool DataFolder::WriteFile(std::string_view fileName, std::string_view bytes, std::string* error) {
    auto path = Resolve(fileName);
    if (!path) {
        if (error) *error = "\"" + std::string(fileName) + "\" is not a plain file name of the data folder";
        return false;
    }
    // The mode applies only when the file is new; a failure to create the folder shows up here as
    // an error.
    return AtomicFile::Write(*path, bytes, error, 0600);
}

std::uint64_t DataFolder::Generation() {
    return Folder().generation.load(std::memory_order_acquire);
}

std::filesystem::path DataFolder::MakeTempDir(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string templ = (base / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so templ holds the real folder name
    // afterwards.
    if (!mkdtemp(templ.data())) return {};
    return templ;
}

}  // namespace eng
