#include "app/leaderboard/BoardStore.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace app::leaderboard {

struct BoardStore::Connection {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> statements;

    Connection(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + path + ": " + reason);
        }
        sqlite3_busy_timeout(db, 5000);
    }
    ~Connection() {
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
        sqlite3_close(db);
    }
    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::string reason = message ? message : sqlite3_errmsg(db);
            sqlite3_free(message);
            throw std::runtime_error(std::string(sql) + ": " + reason);
        }
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(db));
        statements.push_back(st);
        return st;
    }
};

namespace {

enum WriterStatement { kFind, kInsert, kRaise, kBegin, kCommit, kRollback };

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

BoardStore::BoardStore(const std::string& path, size_t maxEntries) : m_maxEntries(maxEntries) {
    m_writer = std::make_unique<Connection>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    m_writer->Exec("PRAGMA journal_mode=WAL");
    m_writer->Exec("PRAGMA synchronous=FULL");
    m_writer->Exec(
        "CREATE TABLE IF NOT EXISTS entries ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " level INTEGER NOT NULL,"
        " reached INTEGER NOT NULL)");
    m_writer->Exec("CREATE INDEX IF NOT EXISTS entries_by_level ON entries(level DESC, reached ASC)");
    m_writer->Prepare("SELECT level FROM entries WHERE name = ?1");
    m_writer->Prepare("INSERT INTO entries(name, level, reached) VALUES(?1, ?2, ?3)");
    m_writer->Prepare("UPDATE entries SET level = ?2, reached = ?3 WHERE name = ?1");
    m_writer->Prepare("BEGIN IMMEDIATE");
    m_writer->Prepare("COMMIT");
    m_writer->Prepare("ROLLBACK");
    // Our hook replaces SQLite's own checkpoint-on-commit.
    sqlite3_wal_hook(m_writer->db, &BoardStore::OnCommitted, this);

    m_reader = std::make_unique<Connection>(path, SQLITE_OPEN_READONLY);
    m_reader->Prepare("SELECT name, level FROM entries ORDER BY level DESC, reached ASC LIMIT ?1");
    m_reader->Prepare("SELECT count(*) FROM entries");
    m_count = Count();
    m_checkpointer = std::thread([this, path] { RunCheckpoints(path); });
}

BoardStore::~BoardStore() {
    {
        std::lock_guard lock(m_checkpointLock);
        m_closing = true;
    }
    m_checkpointWanted.notify_all();
    m_checkpointer.join();
}

int BoardStore::OnCommitted(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<BoardStore*>(self);
    if (pages >= kCheckpointPages) {
        std::lock_guard lock(store->m_checkpointLock);
        store->m_checkpointDue = true;
        store->m_checkpointWanted.notify_one();
    }
    return SQLITE_OK;
}

// A passive checkpoint copies what no reader still needs and never blocks the writer; the log is
// reused from its start once a checkpoint has caught up with it.
void BoardStore::RunCheckpoints(const std::string& path) {
    std::unique_ptr<Connection> connection;
    try {
        connection = std::make_unique<Connection>(path, SQLITE_OPEN_READWRITE);
    } catch (const std::exception&) {
        return;  // the writer's own connection keeps working; the log only grows
    }
    std::unique_lock lock(m_checkpointLock);
    while (true) {
        m_checkpointWanted.wait(lock, [&] { return m_closing || m_checkpointDue; });
        if (m_closing) return;
        m_checkpointDue = false;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        ++m_checkpoints;
    }
}

uint64_t BoardStore::checkpoints() const {
    std::lock_guard lock(m_checkpointLock);
    return m_checkpoints;
}

std::vector<BoardStore::WriteResult> BoardStore::Write(const std::vector<BoardEntry>& batch) {
    auto& st = m_writer->statements;
    auto step = [](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc;
    };
    std::vector<WriteResult> results(batch.size(), WriteResult::Failed);
    if (step(st[kBegin]) != SQLITE_DONE) return results;
    size_t count = m_count;
    int64_t now = NowMs();
    bool ok = true;
    for (size_t i = 0; i < batch.size() && ok; ++i) {
        const BoardEntry& entry = batch[i];
        sqlite3_stmt* find = st[kFind];
        sqlite3_bind_text(find, 1, entry.name.data(), static_cast<int>(entry.name.size()), SQLITE_STATIC);
        int rc = sqlite3_step(find);
        bool exists = rc == SQLITE_ROW;
        int stored = exists ? sqlite3_column_int(find, 0) : 0;
        sqlite3_reset(find);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            ok = false;
            break;
        }
        if (exists && stored >= entry.level) {
            results[i] = WriteResult::KeptHigher;
            continue;
        }
        if (!exists && count >= m_maxEntries) {
            results[i] = WriteResult::Full;
            continue;
        }
        sqlite3_stmt* write = exists ? st[kRaise] : st[kInsert];
        sqlite3_bind_text(write, 1, entry.name.data(), static_cast<int>(entry.name.size()), SQLITE_STATIC);
        sqlite3_bind_int(write, 2, entry.level);
        sqlite3_bind_int64(write, 3, now);
        if (step(write) != SQLITE_DONE) {
            ok = false;
            break;
        }
        if (!exists) ++count;
        results[i] = WriteResult::Stored;
    }
    // Success is reported only for a transaction that committed; anything else rolls back whole.
    if (ok && step(st[kCommit]) == SQLITE_DONE) {
        m_count = count;
        return results;
    }
    step(st[kRollback]);
    return std::vector<WriteResult>(batch.size(), WriteResult::Failed);
}

std::optional<std::vector<BoardEntry>> BoardStore::Top(size_t rows) {
    std::lock_guard lock(m_readLock);
    sqlite3_stmt* top = m_reader->statements[0];
    sqlite3_bind_int64(top, 1, static_cast<sqlite3_int64>(rows));
    std::vector<BoardEntry> out;
    int rc;
    while ((rc = sqlite3_step(top)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(top, 0);
        out.push_back({name ? reinterpret_cast<const char*>(name) : "", sqlite3_column_int(top, 1)});
    }
    sqlite3_reset(top);
    if (rc != SQLITE_DONE) return std::nullopt;
    return out;
}

size_t BoardStore::Count() {
    std::lock_guard lock(m_readLock);
    sqlite3_stmt* count = m_reader->statements[1];
    size_t n = sqlite3_step(count) == SQLITE_ROW ? static_cast<size_t>(sqlite3_column_int64(count, 0)) : 0;
    sqlite3_reset(count);
    return n;
}

}  // namespace app::leaderboard
