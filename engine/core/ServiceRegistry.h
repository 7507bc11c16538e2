#pragma once
// The services of one App, by type, in the order they were made. The App owns one and makes it
// the current registry while it runs, so that modules below the App (input, platform) reach
// their state without knowing the App.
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
    template <class T>
    T* Find() {
        auto it = m_index.find(typeid(T));
        return it == m_index.end() ? nullptr : static_cast<T*>(m_services[it->second].get());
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
    std::vector<std::unique_ptr<AppService>> m_services;
    std::unordered_map<std::type_index, size_t> m_index;
};

}  // namespace eng
