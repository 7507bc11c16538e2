#pragma once
// The board's entries in one SQLite file in WAL mode: one row per name keeping the highest level
// it was sent. Writes come in batches, each one transaction, so many clients share one commit;
// a batch has returned only once its transaction is on disk (synchronous=FULL), and a process
// killed after that loses nothing. Reads use a connection of their own and never wait for a
// writer. Checkpoints (copying the log back into the file) run on a thread of their own once the
// log has grown, never inside a write's commit, so no batch waits for one.
#include <cstddef>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace app::leaderboard {

struct BoardEntry {
    std::string name;
    int level = 0;
};

class BoardStore {
public:
    enum class WriteResult { Stored, KeptHigher, Full, Failed };

    // Opens (creating) the file; throws std::runtime_error with the reason when it cannot.
    BoardStore(const std::string& path, size_t maxEntries);
    ~BoardStore();
    BoardStore(const BoardStore&) = delete;
    BoardStore& operator=(const BoardStore&) = delete;

    // One transaction for the whole batch; a result per entry. Only the writer thread calls it.
    std::vector<WriteResult> Write(const std::vector<BoardEntry>& batch);
    // The best entries, highest level first; among equal levels the one that got there first.
    // Nothing when the file cannot be read.
    std::optional<std::vector<BoardEntry>> Top(size_t rows);
    size_t Count();
    // Checkpoints run so far (for tests and the benchmark).
    uint64_t checkpoints() const;

    // Log pages after which a commit asks for a checkpoint.
    static constexpr int kCheckpointPages = 1000;

private:
    struct Connection;
    static int OnCommitted(void* self, sqlite3* db, const char* name, int pages);
    void RunCheckpoints(const std::string& path);
    std::unique_ptr<Connection> m_writer;
    std::unique_ptr<Connection> m_reader;
    std::mutex m_readLock;
    size_t m_maxEntries;
    size_t m_count = 0;  // rows on disk, kept by the writer

    mutable std::mutex m_checkpointLock;
    std::condition_variable m_checkpointWanted;
    bool m_checkpointDue = false;
    bool m_closing = false;
    uint64_t m_checkpoints = 0;
    std::thread m_checkpointer;
};

}  // namespace app::leaderboard
