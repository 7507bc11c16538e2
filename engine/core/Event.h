#pragma once
// A notification with a subscriber list. Raising walks a snapshot, so a handler may unsubscribe
// itself (or others) while the event is raised; a handler removed meanwhile is not called.
//
//   token = event.Subscribe(handler)       until Unsubscribe(token) or Clear
//   m_changed = event.Connect(handler)     until the EventConnection goes (its owner's lifetime)
//   m_closed = event.ConnectOnce(handler)  a continuation: unsubscribed first thing when called,
//                                          or when the connection goes before that
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EventConnection.h"

namespace eng {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with the same handlers on a list of its own.
    Event(const Event& other) : m_list(std::make_shared<List>(*other.m_list)) {}
    Event& operator=(const Event& other) {
        if (this != &other) *m_list = *other.m_list;
        return *this;
    }
    ~Event() { Clear(); }

    EventToken Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{++m_list->nextToken, std::move(handler), true});
        m_list->entries.push_back(entry);
        return entry->token;
    }

    // Subscribed while the returned connection lives.
    EventConnection Connect(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        std::weak_ptr<List> list = m_list;
        return EventConnection([list, token] {
            if (auto alive = list.lock()) Remove(*alive, token);
        });
    }

    // Called at most once: the handler is unsubscribed before it runs, so it may connect again
    // (even into the connection that armed it) or raise the event itself. An owner that goes
    // first, or arms a new continuation in the same connection, ends the waiting one.
    EventConnection ConnectOnce(Handler handler) {
        auto token = std::make_shared<EventToken>(0);
        std::weak_ptr<List> list = m_list;
        *token = Subscribe([list, token, handler = std::move(handler)](Args... args) {
            if (auto alive = list.lock()) Remove(*alive, *token);
            handler(args...);
        });
        return EventConnection([list, token] {
            if (auto alive = list.lock()) Remove(*alive, *token);
        });
    }

    bool Unsubscribe(EventToken token) { return Remove(*m_list, token); }

    void Raise(Args... args) {
        auto snapshot = m_list->entries;
        for (auto& e : snapshot)
            if (e->alive) e->handler(args...);
    }

    void Clear() {
        for (auto& e : m_list->entries) e->alive = false;
        m_list->entries.clear();
    }
    size_t Count() const { return m_list->entries.size(); }
    bool Empty() const { return m_list->entries.empty(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool alive;
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
        EventToken nextToken = 0;
    };

    static bool Remove(List& list, EventToken token) {
        for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->alive = false;
                list.entries.erase(it);
                return true;
            }
        }
        return false;
    }

    // Shared with the connections, which outlive the event harmlessly.
    std::shared_ptr<List> m_list = std::make_shared<List>();
};

}  // namespace eng
