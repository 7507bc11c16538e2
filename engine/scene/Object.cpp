/*
 * Registers engine objects in the current ObjectTable for their lifetime and hands destruction and
 * keep-across-loads requests to the current App. An object built while no table is current keeps a
 * null handle, so no Ref can reach it.
 */
#include "engine/scene/Object.h"

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace eng {

Object::Object() {
    if (ObjectTable* table = ObjectTable::Current()) {
        m_handle = table->Add(this);
        m_creationOrder = table->NextCreationNumber();
    }
}

Object::~Object() { Unregister(); }

// Clearing the handle lets this run ahead of the destructor, whose own call then does nothing.
void Object::Unregister() {
    if (ObjectTable* table = ObjectTable::Current(); table && m_handle) table->Remove(m_handle);
    m_handle = {};
}

const std::string& Object::name() const { return m_name; }
void Object::name(const std::string& value) { m_name = value; }

void Object::Destroy(Object* object, float delay) {
    if (!object || !App::HasCurrent()) return;
    App::Current().RequestDestroy(object, delay);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    // A component stands for its object. The root is what moves, since MoveToDontDestroy refuses
    // an object with a parent.
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
    }
    if (!go) return;
    App::Current().scenes().MoveToDontDestroy(go->transform().root()->gameObject());
}

}  // namespace eng
