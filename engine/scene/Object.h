#pragma once
// Base of every engine object that can be named, referenced by Ref<T> and destroyed.
#include <cstdint>
#include <string>

#include "engine/scene/ObjectTable.h"

namespace eng {

class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return m_handle; }
    int GetInstanceID() const { return static_cast<int>(m_handle.index); }
    // Rank among the objects of this App by creation time (earlier is smaller); physics queries
    // break ties with it so that a seeded run answers the same way every time.
    uint64_t creationOrder() const { return m_creationOrder; }

    virtual const std::string& name() const;
    virtual void name(const std::string& value);

    // Destruction is deferred to the end of the frame; with a delay it waits game time.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DontDestroyOnLoad(Object* object);

    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    friend class App;
    friend class GameObject;
    void Unregister();
    bool m_destroyRequested = false;

private:
    Handle m_handle;
    uint64_t m_creationOrder = 0;
    std::string m_name;
};

}  // namespace eng
