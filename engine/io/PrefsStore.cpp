#include "engine/io/PrefsStore.h"

#include <bit>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <variant>

#include <sqlite3.h>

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

        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
        if (!ok) lastError = "PlayerPrefs: cannot open " + path.string() + ": " + DbError(db);
        ok = ok && sqlite3_busy_timeout(db, 2000) == SQLITE_OK && EnableWal() &&
             Exec("PRAGMA synchronous=NORMAL") && Exec("PRAGMA wal_autocheckpoint=0") &&
             Exec(SchemaSql) && Load() && Prepare(UpsertSql, &upsert) &&
             Prepare(DeleteSql, &erase) && Prepare(DeleteAllSql, &eraseAll) && StartCheckpointer(flags);
        if (!ok) {
            std::string error = lastError;
            CloseLocked();
            lastError = error;
            return false;
        }
        lastError.clear();
        return true;
    }

    void CloseLocked() {
        StopCheckpointer();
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
        sqlite3_busy_timeout(ckptDb, 2000);
        // A connection learns that the file is in WAL mode only when it first reads it; until then
        // a checkpoint through it silently does nothing.
        if (sqlite3_exec(ckptDb, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            lastError = "PlayerPrefs: cannot read " + path.string() + " for checkpoints: " + DbError(ckptDb);
            sqlite3_close(ckptDb);
            ckptDb = nullptr;
            return false;
        }
        // Setting our own hook also replaces SQLite's auto-checkpoint on this connection.
        sqlite3_wal_hook(db, &Impl::OnWalCommit, this);
        ckptStop = ckptRequested = walDirty = false;
        walPagesSeen = walPagesCheckpointed = 0;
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
            if (walPages - impl->walPagesCheckpointed >= impl->options.checkpointPages && !impl->ckptRequested)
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
            if (!ckptRequested && !walDirty) continue;
            ckptRequested = walDirty = false;
            lock.unlock();
            const int copied = CheckpointNow();
            lock.lock();
            if (copied >= 0) walPagesCheckpointed = copied;
        }
    }

    // Passive: copies what it can without taking the writer's lock, so writers never wait on it.
    // Gives how many WAL frames are now in the main file (-1 when unknown).
    int CheckpointNow() {
        int walFrames = -1, copied = -1;
        int rc = sqlite3_wal_checkpoint_v2(ckptDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copied);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            IoLog::Warning("PlayerPrefs: background checkpoint of " + path.string() +
                           " failed: " + DbError(ckptDb));
        return rc == SQLITE_OK ? copied : -1;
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

    bool Put(std::string_view key, Value value) {
        std::lock_guard lock(mutex);
        if (!db) {
            lastError = "PlayerPrefs: the store is not open";
            return false;
        }
        auto it = cache.find(key);
        if (it != cache.end() && SameValue(it->second, value)) return true;  // already stored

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
        if (!Step(upsert, [&] { return "key '" + std::string(key) + "'"; })) return false;
        if (it != cache.end())
            it->second = std::move(value);
        else
            cache.emplace(std::string(key), std::move(value));
        return true;
    }

    bool Erase(std::string_view key) {
        std::lock_guard lock(mutex);
        if (!db) {
            lastError = "PlayerPrefs: the store is not open";
            return false;
        }
        auto it = cache.find(key);
        if (it == cache.end()) return true;
        BindText(erase, 1, key);
        if (!Step(erase, [&] { return "key '" + std::string(key) + "'"; })) return false;
        cache.erase(it);
        return true;
    }

    bool EraseAll() {
        std::lock_guard lock(mutex);
        if (!db) {
            lastError = "PlayerPrefs: the store is not open";
            return false;
        }
        if (cache.empty()) return true;
        if (!Step(eraseAll, [] { return std::string("all keys"); })) return false;
        cache.clear();
        return true;
    }

    // what names the change for the error line; built only on the rare failure path.
    template <class What>
    bool Step(sqlite3_stmt* st, What&& what) {
        bool ok = sqlite3_step(st) == SQLITE_DONE;
        if (!ok) Fail("PlayerPrefs: cannot write " + std::string(what()) + " to " + path.string() + ": " + DbError(db));
        sqlite3_reset(st);
        return ok;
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
