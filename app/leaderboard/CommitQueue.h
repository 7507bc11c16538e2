#pragma once
// Group commit: request threads hand their write to one writer thread and wait; the writer takes
// everything that has queued up since its last commit and stores it in one transaction, so fifty
// clients writing at once pay for a few commits instead of fifty. A waiting request learns its
// own result only after the transaction holding it has committed.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "app/leaderboard/BoardStore.h"

namespace app::leaderboard {

class CommitQueue {
public:
    explicit CommitQueue(BoardStore& store);
    ~CommitQueue();  // finishes what is queued, then joins the writer
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    // Blocks until the entry's transaction has committed (or failed).
    BoardStore::WriteResult Write(BoardEntry entry);
    // Transactions committed so far (one per batch).
    uint64_t commits() const;

private:
    // Each waiting request has its own signal, so a commit wakes only the requests it held.
    struct Pending {
        BoardEntry entry;
        BoardStore::WriteResult result = BoardStore::WriteResult::Failed;
        bool done = false;
        std::condition_variable finished;
    };
    void Run();

    BoardStore& m_store;
    mutable std::mutex m_lock;
    std::condition_variable m_queued;
    std::deque<Pending*> m_pending;
    uint64_t m_commits = 0;
    bool m_stopping = false;
    std::thread m_writer;
};

}  // namespace app::leaderboard
