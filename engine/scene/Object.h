#pragma once
// Base of every engine object that can be named, referenced by Ref<T> and destroyed.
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
    std::string m_name;
};

}  // namespace eng
