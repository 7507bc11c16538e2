#pragma once
// A notification with a subscriber list. Raising walks a snapshot, so a handler may unsubscribe
// itself (or others) while the event is raised; a handler removed meanwhile is not called.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++m_nextToken, std::move(handler), true});
        m_entries.push_back(entry);
        return entry->token;
    }

    bool Unsubscribe(EventToken token) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->alive = false;
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        auto snapshot = m_entries;
        for (auto& e : snapshot)
            if (e->alive) e->handler(args...);
    }

    void Clear() {
        for (auto& e : m_entries) e->alive = false;
        m_entries.clear();
    }
    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    EventToken m_nextToken = 0;
};

}  // namespace eng
