#include "engine/io/PrefsStore.h"

#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/io/IoLog.h"

namespace eng {

namespace {

// The index of each alternative is the type code stored in the file's "type" column.
using Value = std::variant<std::int32_t, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// Bitwise for floats, so -0 and 0 differ and a stored NaN matches itself.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Marks our files (SQLite's header field for the application that owns a database): "PAWV".
constexpr std::int32_t kApplicationId = 0x50415756;
// The write-ahead log is cut back to this size whenever it starts over.
constexpr const char* JournalLimitSql = "PRAGMA journal_size_limit=4194304";
// How long a write may wait for another process that holds the file: a frame's few milliseconds.
constexpr int kWriteWaitMs = 5;
// Log pages (of 4 KiB) past which the background checkpoint catches up fully and truncates it.
constexpr int kCatchUpPages = 256;
// How long that catch-up, which writers wait for, may wait for readers of an older snapshot
// before it gives up until the next idle checkpoint.
constexpr int kCatchUpReaderWaitMs = 5;
// How long Close waits for such a process before giving up on the writes still kept.
constexpr int kCloseWaitMs = 2000;

std::string NotOurs(const std::filesystem::path& path) {
    return "settings cannot be saved: " + path.string() +
           " is not a settings file; the game goes on with defaults and leaves the file as it is";
}

// A write the file could not take yet (another process held it), kept to be retried in order.
struct PendingWrite {
    enum class Kind { Set, Erase, EraseAll } kind = Kind::Set;
    std::string key;
    Value value;
};

constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"  // 0 int, 1 float, 2 string
    " value"                   // no affinity: stored as given
    ") WITHOUT ROWID";
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";
constexpr const char* LoadSql = "SELECT key, type, value FROM prefs";

std::string_view ColumnText(sqlite3_stmt* st, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(st, column)))
                : std::string_view();
}

// A string_view may have no characters behind it at all (data() == nullptr), which SQLite would
// bind as NULL rather than as the empty text it stands for.
void BindText(sqlite3_stmt* st, int index, std::string_view text) {
    sqlite3_bind_text(st, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

struct PrefsStore::Impl {
    // Guards the main connection, its statements, the cache and lastError. Lock order when both
    // are taken: mutex, then ckptMutex (the WAL hook runs inside a write).
    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    Cache cache;
    std::filesystem::path path;
    Options options;
    std::string lastError;
    bool readOnly = false;               // the file or its folder cannot be written
    bool markedOurs = false;             // the file already carries our application id
    std::vector<PendingWrite> pending;   // kept while another process holds the file
    bool reportedBusy = false;
    // Held by each write, and by the checkpointer while it brings a long log back to nothing: a
    // write waits for that (the checkpointer keeps it short) rather than return before it is in
    // the file.
    std::mutex catchUpTurn;
    std::atomic<bool> catchUpWanted{false};  // writers stand back so the checkpointer gets its turn
    // A catch-up that readers of an older snapshot kept from finishing is not tried again before
    // this, so writers do not wait on every commit while such a reader stays.
    std::chrono::steady_clock::time_point catchUpNotBefore{};

    // Background checkpointer, with its own connection.
    sqlite3* ckptDb = nullptr;
    std::thread ckptThread;
    std::mutex ckptMutex;
    std::condition_variable ckptWake;
    bool ckptStop = false;
    bool ckptRequested = false;
    bool walDirty = false;
    int walPagesSeen = 0;          // WAL length at the last commit
    int walPagesCheckpointed = 0;  // frames the last checkpoint copied into the file

    ~Impl() {
        std::lock_guard lock(mutex);
        CloseLocked();
    }

    bool Fail(std::string text) {
        IoLog::Error(text);
        lastError = std::move(text);
        return false;
    }

    std::string DbError(sqlite3* conn) const { return conn ? sqlite3_errmsg(conn) : "out of memory"; }

    bool Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        lastError = "PlayerPrefs: cannot prepare " + path.string() + ": " +
                    (message ? message : DbError(db));
        sqlite3_free(message);
        return false;
    }

    bool Prepare(const char* sql, sqlite3_stmt** st) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK)
            return true;
        lastError = "PlayerPrefs: cannot prepare " + path.string() + ": " + DbError(db);
        return false;
    }

    bool EnableWal() {
        sqlite3_stmt* st = nullptr;
        if (!Prepare("PRAGMA journal_mode=WAL", &st)) return false;
        bool wal = sqlite3_step(st) == SQLITE_ROW && ColumnText(st, 0) == "wal";
        sqlite3_finalize(st);
        if (!wal) lastError = "PlayerPrefs: " + path.string() + " cannot use WAL mode: " + DbError(db);
        return wal;
    }

    bool Load() {
        sqlite3_stmt* st = nullptr;
        if (!Prepare(LoadSql, &st)) return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key(ColumnText(st, 0));
            switch (sqlite3_column_int(st, 1)) {
            case 0:
                cache[key] = static_cast<std::int32_t>(sqlite3_column_int64(st, 2));
                break;
            case 1:  // SQLite keeps a NaN as NULL
                cache[key] = sqlite3_column_type(st, 2) == SQLITE_NULL
                                 ? std::numeric_limits<float>::quiet_NaN()
                                 : static_cast<float>(sqlite3_column_double(st, 2));
                break;
            case 2:
                cache[key] = std::string(ColumnText(st, 2));
                break;
            default:  // a type this build does not know: leave it alone
                break;
            }
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) return true;
        lastError = "PlayerPrefs: cannot read " + path.string() + ": " + DbError(db);
        cache.clear();
        return false;
    }

    bool OpenLocked(const std::filesystem::path& file, const Options& opts) {
        CloseLocked();
        std::error_code ec;
        // Absolute, so a name such as "file:x" is never taken for a URI.
        path = std::filesystem::absolute(file, ec);
        if (ec) path = file;
        options = opts;
        if (options.checkpointPages < 1) options.checkpointPages = 1;
        if (options.checkpointInterval.count() <= 0) options.checkpointInterval = Options{}.checkpointInterval;

        readOnly = IsReadOnly(path);
        if (!readOnly) CreatePrivately(path);
        const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                          SQLITE_OPEN_NOMUTEX;
        bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
        if (!ok) lastError = "PlayerPrefs: cannot open " + path.string() + ": " + DbError(db);
        // Opening may wait for another process a while; a write during play only a few milliseconds.
        ok = ok && sqlite3_busy_timeout(db, kCloseWaitMs) == SQLITE_OK && CheckOurs();
        if (ok && readOnly) {
            // The stored settings are played with; changes last as long as the game runs.
            ok = Load();
            if (ok) {
                const std::string warning = "settings cannot be saved: " + path.string() +
                                            " is read-only; the game uses the stored settings and "
                                            "changes last until it ends";
                IoLog::Warning(warning);
                lastError = warning;
                return true;
            }
        }
        ok = ok && EnableWal() && Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA wal_autocheckpoint=0") &&
             Exec(JournalLimitSql) && Exec(SchemaSql) && MarkOurs() && Load() && Prepare(UpsertSql, &upsert) &&
             Prepare(DeleteSql, &erase) && Prepare(DeleteAllSql, &eraseAll) && StartCheckpointer(flags) &&
             sqlite3_busy_timeout(db, kWriteWaitMs) == SQLITE_OK;
        if (!ok) {
            std::string error = lastError;
            CloseLocked();
            lastError = error;
            return false;
        }
        lastError.clear();
        return true;
    }

    // ---- whose file ----

    static bool IsReadOnly(const std::filesystem::path& file) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return ::access(file.c_str(), W_OK) != 0;
        const auto folder = file.parent_path();
        return std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) != 0;
    }

    // A new store file is the player's alone (its log and index files take its permissions).
    static void CreatePrivately(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }

    // Reads only: a database of another program is left exactly as it was (not even switched to
    // WAL). Ours carry our application id; an empty file, or one holding only our table from before
    // ids, is taken as ours.
    bool CheckOurs() {
        std::int64_t id = -1, pages = -1;
        bool onlyPrefs = true;
        auto query = [&](const char* sql, auto&& row) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
            sqlite3_finalize(st);
            return rc == SQLITE_DONE;
        };
        const bool read =
            query("PRAGMA application_id", [&](sqlite3_stmt* st) { id = sqlite3_column_int64(st, 0); }) &&
            query("PRAGMA page_count", [&](sqlite3_stmt* st) { pages = sqlite3_column_int64(st, 0); }) &&
            query("SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'",
                  [&](sqlite3_stmt* st) { onlyPrefs = onlyPrefs && ColumnText(st, 0) == "prefs"; });
        markedOurs = read && id == kApplicationId;
        if (read && (pages == 0 || id == kApplicationId || (id == 0 && onlyPrefs))) return true;
        const int code = sqlite3_errcode(db);
        lastError = code == SQLITE_BUSY || code == SQLITE_LOCKED
                        ? "settings cannot be read: " + path.string() + " is held by another program"
                        : NotOurs(path);
        return false;
    }

    // Setting the id is a write (a log and two syncs to disk), so a file that has it is left alone.
    bool MarkOurs() {
        if (markedOurs) return true;
        const std::string sql = "PRAGMA application_id=" + std::to_string(kApplicationId);
        return Exec(sql.c_str());
    }

    void CloseLocked() {
        StopCheckpointer();  // first: it may hold the catch-up turn the kept writes need
        if (db && !pending.empty()) {
            sqlite3_busy_timeout(db, kCloseWaitMs);
            std::unique_lock turn(catchUpTurn);
            FlushPendingLocked();
            if (!pending.empty())
                Fail("settings cannot be saved: " + path.string() + " is held by another program; " +
                     std::to_string(pending.size()) + " change(s) of this session are lost");
            pending.clear();
        }
        readOnly = false;
        reportedBusy = false;
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
        upsert = erase = eraseAll = nullptr;
        if (db) {
            sqlite3_wal_hook(db, nullptr, nullptr);
            // The last connection to close checkpoints the WAL into the file and removes it.
            if (sqlite3_close(db) != SQLITE_OK)
                IoLog::Warning("PlayerPrefs: closing " + path.string() + ": " + DbError(db));
            db = nullptr;
        }
        cache.clear();
    }

    // ---- background checkpoints ----

    bool StartCheckpointer(int flags) {
        if (sqlite3_open_v2(path.c_str(), &ckptDb, flags, nullptr) != SQLITE_OK) {
            lastError = "PlayerPrefs: cannot open " + path.string() + " for checkpoints: " + DbError(ckptDb);
            sqlite3_close(ckptDb);
            ckptDb = nullptr;
            return false;
        }
        sqlite3_busy_timeout(ckptDb, kCloseWaitMs);
        // A connection learns that the file is in WAL mode only when it first reads it; until then
        // a checkpoint through it silently does nothing.
        if (sqlite3_exec(ckptDb, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            lastError = "PlayerPrefs: cannot read " + path.string() + " for checkpoints: " + DbError(ckptDb);
            sqlite3_close(ckptDb);
            ckptDb = nullptr;
            return false;
        }
        // Passive checkpoints never wait; the catch-up waits for readers only this long.
        sqlite3_busy_timeout(ckptDb, kCatchUpReaderWaitMs);
        // Setting our own hook also replaces SQLite's auto-checkpoint on this connection.
        sqlite3_wal_hook(db, &Impl::OnWalCommit, this);
        ckptStop = ckptRequested = walDirty = false;
        walPagesSeen = walPagesCheckpointed = 0;
        catchUpNotBefore = {};
        ckptThread = std::thread([this] { CheckpointLoop(); });
        return true;
    }

    void StopCheckpointer() {
        if (ckptThread.joinable()) {
            {
                std::lock_guard lock(ckptMutex);
                ckptStop = true;
            }
            ckptWake.notify_one();
            ckptThread.join();
        }
        if (ckptDb) {
            sqlite3_close(ckptDb);
            ckptDb = nullptr;
        }
    }

    // Runs on the writer's thread after every commit: only a flag and, past the threshold, a wake.
    static int OnWalCommit(void* self, sqlite3*, const char*, int walPages) {
        auto* impl = static_cast<Impl*>(self);
        bool wake = false;
        {
            std::lock_guard lock(impl->ckptMutex);
            impl->walDirty = true;
            // Count only frames no checkpoint has copied yet: while writes keep coming the WAL
            // cannot start over, and its whole length would wake the checkpointer on every commit.
            if (walPages < impl->walPagesSeen || walPages < impl->walPagesCheckpointed)
                impl->walPagesCheckpointed = 0;  // the WAL started over
            impl->walPagesSeen = walPages;
            const bool due = walPages - impl->walPagesCheckpointed >= impl->options.checkpointPages ||
                             walPages >= kCatchUpPages;
            if (due && !impl->ckptRequested)
                wake = impl->ckptRequested = true;
        }
        if (wake) impl->ckptWake.notify_one();
        return SQLITE_OK;
    }

    void RequestCheckpoint() {
        {
            std::lock_guard lock(ckptMutex);
            ckptRequested = true;
        }
        ckptWake.notify_one();
    }

    void CheckpointLoop() {
        std::unique_lock lock(ckptMutex);
        while (!ckptStop) {
            ckptWake.wait_for(lock, options.checkpointInterval,
                              [this] { return ckptStop || ckptRequested; });
            if (ckptStop) break;
            if (!ckptRequested && !walDirty) {
                lock.unlock();
                RetryPending();
                lock.lock();
                continue;
            }
            ckptRequested = walDirty = false;
            // A log this long means passive copies cannot keep up with the writes: one that takes
            // the writers' turn brings it back to nothing (a write meanwhile waits for it).
            const bool catchUp =
                walPagesSeen >= kCatchUpPages && std::chrono::steady_clock::now() >= catchUpNotBefore;
            lock.unlock();
            RetryPending();
            const int copied = CheckpointNow(catchUp);
            lock.lock();
            if (copied >= 0) walPagesCheckpointed = copied;
        }
    }

    // Passive: copies what it can without taking the writer's lock, so writers never wait on it.
    // Catch-up: first the same passive copy, so that the part writers wait for (the few frames
    // written since, and cutting the log back) stays short. Gives how many WAL frames are now in
    // the main file (-1 when unknown).
    int CheckpointNow(bool catchUp) {
        int walFrames = -1, copied = -1;
        int rc = sqlite3_wal_checkpoint_v2(ckptDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copied);
        if (catchUp && (rc == SQLITE_OK || rc == SQLITE_BUSY)) {
            std::unique_lock turn = TakeCatchUpTurn();
            rc = sqlite3_wal_checkpoint_v2(ckptDb, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &walFrames, &copied);
            if (rc == SQLITE_OK) return 0;  // the log starts over
            if (rc == SQLITE_BUSY)  // a reader of an older snapshot: passive copies until it is done
                catchUpNotBefore = std::chrono::steady_clock::now() + options.checkpointInterval;
        }
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            IoLog::Warning("PlayerPrefs: background checkpoint of " + path.string() +
                           " failed: " + DbError(ckptDb));
        return rc == SQLITE_OK ? copied : -1;
    }

    // Writers hand the turn over between two writes; a tight loop of writes would never let go.
    std::unique_lock<std::mutex> TakeCatchUpTurn() {
        catchUpWanted = true;
        std::unique_lock turn(catchUpTurn);
        catchUpWanted = false;
        return turn;
    }

    std::unique_lock<std::mutex> TakeWritersTurn() {
        while (catchUpWanted) std::this_thread::sleep_for(std::chrono::microseconds(100));
        return std::unique_lock(catchUpTurn);
    }

    // ---- values ----

    template <class T>
    T Get(std::string_view key, T fallback) const {
        std::lock_guard lock(mutex);
        auto it = cache.find(key);
        if (it == cache.end()) return fallback;
        if (auto v = std::get_if<T>(&it->second)) return *v;
        return fallback;  // stored with another type
    }

    // ---- writes kept while another process holds the file ----

    // From the checkpointer: skipped while a caller holds the store (Close may be joining it).
    void RetryPending() {
        std::unique_lock lock(mutex, std::try_to_lock);
        if (!lock.owns_lock() || !db || pending.empty()) return;
        std::unique_lock turn = TakeWritersTurn();
        FlushPendingLocked();
    }

    // Writes the kept changes in order; stops at the first the file still cannot take.
    // The caller holds the writers' turn.
    void FlushPendingLocked() {
        size_t done = 0;
        for (; done < pending.size(); ++done) {
            const PendingWrite& w = pending[done];
            const int rc = w.kind == PendingWrite::Kind::Set     ? WriteValue(w.key, w.value)
                           : w.kind == PendingWrite::Kind::Erase ? WriteErase(w.key)
                                                                 : WriteEraseAll();
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) break;
            if (rc != SQLITE_DONE)
                Fail("PlayerPrefs: cannot write key '" + w.key + "' to " + path.string() + ": " + DbError(db));
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
        if (pending.empty()) reportedBusy = false;
    }

    // Another process holds the file: the change is kept, in order, and the cache already shows it.
    void Keep(PendingWrite write, bool otherProgram) {
        if (otherProgram && !reportedBusy)
            IoLog::Warning("settings are waiting: " + path.string() +
                           " is held by another program; changes are kept and saved once it lets go");
        reportedBusy = reportedBusy || otherProgram;
        pending.push_back(std::move(write));
    }

    int WriteValue(std::string_view key, const Value& value) {
        BindText(upsert, 1, key);
        sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
        if (auto i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            BindText(upsert, 3, s);
        }
        return StepCode(upsert);
    }

    int WriteErase(std::string_view key) {
        BindText(erase, 1, key);
        return StepCode(erase);
    }

    int WriteEraseAll() { return StepCode(eraseAll); }

    static int StepCode(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc;
    }

    // One change: written at once when the file takes it, kept when another process holds it,
    // refused (cache unchanged) when the file cannot take it at all.
    template <class Write, class Apply>
    bool Change(PendingWrite kept, Write&& write, Apply&& apply) {
        if (!db) {
            lastError = "PlayerPrefs: the store is not open";
            return false;
        }
        if (readOnly) {
            apply();  // the game plays on with the change; the file stays as it is
            return false;
        }
        // Our own checkpointer cutting the log back is waited for: a write kept in memory
        // instead would be lost to a killed process although it returned.
        std::unique_lock turn = TakeWritersTurn();
        if (!pending.empty()) FlushPendingLocked();
        if (!pending.empty()) {
            Keep(std::move(kept), false);  // behind the writes kept before it, in order
            apply();
            return true;
        }
        const int rc = write();
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            Keep(std::move(kept), true);
            apply();
            return true;
        }
        if (rc != SQLITE_DONE)
            return Fail("PlayerPrefs: cannot write " + (kept.key.empty() && kept.kind == PendingWrite::Kind::EraseAll
                                                            ? std::string("all keys")
                                                            : "key '" + kept.key + "'") +
                        " to " + path.string() + ": " + DbError(db));
        apply();
        return true;
    }

    bool Put(std::string_view key, Value value) {
        std::lock_guard lock(mutex);
        auto it = cache.find(key);
        if (db && it != cache.end() && SameValue(it->second, value)) return true;  // already stored
        return Change(
            PendingWrite{PendingWrite::Kind::Set, std::string(key), value}, [&] { return WriteValue(key, value); },
            [&] {
                if (it != cache.end())
                    it->second = value;
                else
                    cache.emplace(std::string(key), value);
            });
    }

    bool Erase(std::string_view key) {
        std::lock_guard lock(mutex);
        auto it = cache.find(key);
        if (db && it == cache.end()) return true;
        return Change(PendingWrite{PendingWrite::Kind::Erase, std::string(key), {}}, [&] { return WriteErase(key); },
                      [&] { cache.erase(std::string(key)); });
    }

    bool EraseAll() {
        std::lock_guard lock(mutex);
        if (db && cache.empty()) return true;
        return Change(PendingWrite{PendingWrite::Kind::EraseAll, {}, {}}, [&] { return WriteEraseAll(); },
                      [&] { cache.clear(); });
    }
};

PrefsStore::PrefsStore() : impl_(std::make_unique<Impl>()) {}
PrefsStore::~PrefsStore() = default;

bool PrefsStore::Open(const std::filesystem::path& path) { return Open(path, Options{}); }

bool PrefsStore::Open(const std::filesystem::path& path, const Options& options) {
    std::lock_guard lock(impl_->mutex);
    return impl_->OpenLocked(path, options);
}

void PrefsStore::Close() {
    std::lock_guard lock(impl_->mutex);
    impl_->CloseLocked();
}

bool PrefsStore::IsOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr;
}

std::filesystem::path PrefsStore::FilePath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->path;
}

std::string PrefsStore::LastError() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastError;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Get<std::int32_t>(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Get<float>(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end())
        if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->cache.find(key) != impl_->cache.end();
}

bool PrefsStore::SetInt(std::string_view key, int value) { return impl_->Put(key, std::int32_t{value}); }
bool PrefsStore::SetFloat(std::string_view key, float value) { return impl_->Put(key, value); }
bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Put(key, std::string(value));
}
bool PrefsStore::DeleteKey(std::string_view key) { return impl_->Erase(key); }
bool PrefsStore::DeleteAll() { return impl_->EraseAll(); }

void PrefsStore::Save() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->db) impl_->RequestCheckpoint();
}

}  // namespace eng
