#pragma once
// Ref<T>: a handle to an engine object that turns null when the object is destroyed.
// `if (ref)` asks "does it still exist"; `ref->` reaches it. Never keep a raw pointer instead.
#include <type_traits>

#include "engine/scene/ObjectTable.h"

namespace eng {

class Object;

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);
    Object* GetObject() const {
        ObjectTable* table = ObjectTable::Current();
        return table && m_handle ? table->Get(m_handle) : nullptr;
    }
    Handle handle() const { return m_handle; }
    void Reset() { m_handle = {}; }
    void SetObject(const Object* object);

protected:
    Handle m_handle;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : RefBase(AsObject(object)) {}
    Ref(const T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    Ref& operator=(const T* object) {
        SetObject(AsObject(object));
        return *this;
    }

private:
    static const Object* AsObject(const T* object) {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object");
        return object;
    }
};

}  // namespace eng
