/*
 * Hands out slots for live objects, reusing the most recently freed one first, and tells
 * successive occupants of a slot apart by generation.
 */
#include "engine/scene/ObjectTable.h"

namespace eng {

ObjectTable*& ObjectTable::Current() {
    static ObjectTable* current = nullptr;
    return current;
}

Handle ObjectTable::Add(Object* object) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.push_back(Slot{});
    }
    m_slots[index].object = object;
    ++m_live;
    return Handle{index, m_slots[index].generation};
}

void ObjectTable::Remove(Handle handle) {
    // A stale handle stops here, so a second removal can't free the slot twice.
    if (!Get(handle)) return;
    Slot& s = m_slots[handle.index];
    s.object = nullptr;
    // Generation 0 means null, so a wrap past 4294967295 continues at 1.
    if (++s.generation == 0) s.generation = 1;
    m_free.push_back(handle.index);
    --m_live;
}

}  // namespace eng
