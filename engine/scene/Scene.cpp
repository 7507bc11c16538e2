/*
 * Holds a scene's objects in one flat list of owning pointers, taking them in through Adopt and
 * giving them up through Release. Both keep the object's back pointer to its scene in step with
 * the list. Parent and child links live in Transform and are not changed by either.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : m_objects)
        if (!o->transform().parent() && !o->IsDestroyRequested()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->m_scene = this;
    m_objects.push_back(std::move(object));
    return raw;
}

// The caller owns the result, and dropping it destroys the object; null means this scene did not
// hold it.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [&](auto& o) { return o.get() == object; });
    if (it == m_objects.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_objects.erase(it);
    owned->m_scene = nullptr;
    return owned;
}

std::vector<std::unique_ptr<GameObject>> Scene::Release(const std::unordered_set<const GameObject*>& objects) {
    std::vector<std::unique_ptr<GameObject>> released;
    released.reserve(objects.size());
    // Each match is moved out before its emptied pointer is erased, so the result keeps the order
    // of m_objects.
    std::erase_if(m_objects, [&](std::unique_ptr<GameObject>& o) {
        if (!objects.count(o.get())) return false;
        o->m_scene = nullptr;
        released.push_back(std::move(o));
        return true;
    });
    return released;
}

void Scene::DestroyAll() {
    // Unhook parents first so that no destructor reaches a freed parent or child.
    for (auto& o : m_objects) {
        Transform& t = o->transform();
        t.m_parent = nullptr;
        t.m_children.clear();
    }
    m_objects.clear();
}

}  // namespace eng
