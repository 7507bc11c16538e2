#pragma once
// The services of one App, by type, in the order they were made. The App owns one and makes it
// the current registry while it runs, so that modules below the App (input, platform) reach
// their state without knowing the App.
#include <atomic>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AppService.h"

namespace eng {

class ServiceRegistry {
public:
    // The service of type T, made on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto service = std::make_unique<T>();
        T& ref = *service;
        Add(typeid(T), std::move(service));
        return ref;
    }
    // Answers from a slot per type once found, so that a lookup on the frame path costs an
    // index instead of hashing the type's name.
    template <class T>
    T* Find() {
        const size_t slot = SlotOf<T>();
        if (slot < m_found.size() && m_found[slot]) return static_cast<T*>(m_found[slot]);
        auto it = m_index.find(typeid(T));
        if (it == m_index.end()) return nullptr;
        if (slot >= m_found.size()) m_found.resize(slot + 1, nullptr);
        m_found[slot] = m_services[it->second].get();
        return static_cast<T*>(m_found[slot]);
    }
    void Add(std::type_index type, std::unique_ptr<AppService> service);
    // By index: a service may make another one while this runs.
    size_t size() const { return m_services.size(); }
    AppService& at(size_t index) { return *m_services[index]; }
    void Clear();

    // The registry of the current App; aborts with a log line when no App runs.
    static ServiceRegistry& Current();
    static ServiceRegistry*& CurrentSlot();

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = s_slots++;
        return slot;
    }
    static inline std::atomic<size_t> s_slots{0};

    std::vector<std::unique_ptr<AppService>> m_services;
    std::unordered_map<std::type_index, size_t> m_index;
    std::vector<AppService*> m_found;  // by SlotOf<T>(); null: not looked up yet
};

}  // namespace eng
