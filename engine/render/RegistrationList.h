#pragma once
// The components a service draws or lights, in the order they registered. Adding and removing
// cost the same however many are registered (a load of many renderers stays linear): a removed
// entry leaves an empty slot, and the slots are squeezed out once they are half the list.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {

template <class T>
class RegistrationList {
public:
    void Add(T* item) {
        auto [at, added] = m_index.try_emplace(item, m_items.size());
        if (!added) {
            if (m_items[at->second].get() == item) return;  // registered already
            at->second = m_items.size();  // a destroyed one lived at this address; its slot is empty
        }
        m_items.emplace_back(item);
    }

    void Remove(T* item) {
        auto at = m_index.find(item);
        if (at == m_index.end()) return;
        m_items[at->second] = Ref<T>();
        m_index.erase(at);
        if (++m_emptied * 2 > m_items.size()) Squeeze();
    }

    // The registered items that still exist, in registration order.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Ref<T>& ref : m_items)
            if (T* item = ref.get()) visit(item);
    }

private:
    void Squeeze() {
        std::erase_if(m_items, [](const Ref<T>& ref) { return !ref; });
        m_index.clear();
        for (std::size_t i = 0; i < m_items.size(); ++i) m_index[m_items[i].get()] = i;
        m_emptied = 0;
    }

    std::vector<Ref<T>> m_items;
    std::unordered_map<T*, std::size_t> m_index;
    std::size_t m_emptied = 0;
};

}  // namespace eng
