#include "app/leaderboard/CommitQueue.h"

#include <vector>

namespace app::leaderboard {

CommitQueue::CommitQueue(BoardStore& store) : m_store(store), m_writer([this] { Run(); }) {}

CommitQueue::~CommitQueue() {
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_queued.notify_all();
    m_writer.join();
}

BoardStore::WriteResult CommitQueue::Write(BoardEntry entry) {
    Pending pending;
    pending.entry = std::move(entry);
    std::unique_lock lock(m_lock);
    if (m_stopping) return BoardStore::WriteResult::Failed;
    m_pending.push_back(&pending);
    m_queued.notify_one();
    pending.finished.wait(lock, [&] { return pending.done; });
    return pending.result;
}

uint64_t CommitQueue::commits() const {
    std::lock_guard lock(m_lock);
    return m_commits;
}

void CommitQueue::Run() {
    std::vector<Pending*> batch;
    std::vector<BoardEntry> entries;
    while (true) {
        {
            std::unique_lock lock(m_lock);
            m_queued.wait(lock, [&] { return m_stopping || !m_pending.empty(); });
            if (m_pending.empty()) return;  // stopping with nothing left
            batch.assign(m_pending.begin(), m_pending.end());
            m_pending.clear();
        }
        entries.clear();
        for (Pending* p : batch) entries.push_back(p->entry);
        std::vector<BoardStore::WriteResult> results = m_store.Write(entries);
        {
            std::lock_guard lock(m_lock);
            for (size_t i = 0; i < batch.size(); ++i) {
                batch[i]->result = results[i];
                batch[i]->done = true;
                batch[i]->finished.notify_one();
            }
            ++m_commits;
        }
    }
}

}  // namespace app::leaderboard
