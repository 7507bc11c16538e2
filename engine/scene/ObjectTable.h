#pragma once
// Generational slots for every live engine object. A handle is (index, generation); zero is
// null. Destroying an object bumps its slot's generation, so stale handles resolve to nullptr.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Object;

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const Handle&) const = default;
};

class ObjectTable {
public:
    Handle Add(Object* object);
    void Remove(Handle handle);
    Object* Get(Handle handle) const {
        if (handle.index >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return m_live; }
    // Increasing numbers in the order objects are created (handles reuse slots, these never repeat).
    uint64_t NextCreationNumber() { return ++m_created; }

    // The table of the current App; objects register here when they are created.
    static ObjectTable*& Current();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> m_slots{Slot{}};  // slot 0 stays empty so that index 0 never resolves
    std::vector<uint32_t> m_free;
    size_t m_live = 0;
    uint64_t m_created = 0;
};

}  // namespace eng
