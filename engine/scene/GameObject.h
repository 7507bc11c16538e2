#pragma once
// A named object in a scene: a Transform plus components, a tag, a layer and an active flag.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Scene;
class Transform;

class GameObject : public Object {
public:
    explicit GameObject(const std::string& name = "GameObject");
    // Creates the object in the active scene (or the given one).
    static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    const std::string& name() const override { return m_name; }
    void name(const std::string& value) override { m_name = value; }
    Transform& transform() const { return *m_transform; }
    const std::string& tag() const { return m_tag; }
    void tag(const std::string& value) { m_tag = value; }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void layer(int value) { m_layer = value; }
    Scene* scene() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Lookups in every loaded scene, active objects only (as the known engine does).
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Scene loading: the flag alone, before any callback may run; then Awake/OnEnable of the tree.
    void SetActiveWithoutCallbacks(bool active) { m_activeSelf = active; }
    void AwakenLoaded() { PropagateActive(true); }

    // Internal: removes a component that was destroyed.
    void RemoveComponent(Component* component);

private:
    friend class App;
    friend class Scene;
    friend class Transform;
    // Runs Awake/OnEnable or OnDisable on a subtree whose active-in-hierarchy state changed.
    void PropagateActive(bool nowActive);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;  // the scene that owns this object (children share their root's)
};

}  // namespace eng

#include "engine/scene/GameObject.inl"
