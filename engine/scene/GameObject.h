#pragma once
// A named object in a scene: a Transform plus components, a tag, a layer and an active flag.
#include <memory>
#include <string>
#include <typeinfo>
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

    // The first component of type T (or derived from it). Each type's answer is searched for once
    // and kept until the components change, so lookups on the frame path cost a short scan.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : m_lookups)
            if (l.type == type && (!l.component || !l.component->IsDestroyRequested())) return static_cast<T*>(l.typed);
        T* found = nullptr;
        Component* owner = nullptr;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
                found = t;
                owner = c.get();
                break;
            }
        Remember(type, owner, found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        const std::vector<T*>& all = ComponentsOfType<T>();
        return {all.begin(), all.end()};
    }
    // Every component of type T, in order, kept like GetComponent's answers: the list stays valid
    // until a component of this object is added, removed or destroyed.
    template <class T>
    const std::vector<T*>& ComponentsOfType() const {
        const std::type_info* type = &typeid(T);
        for (const ListLookup& l : m_listLookups)
            if (l.type == type && !AnyGoingAway(l.owners)) return *static_cast<const std::vector<T*>*>(l.typed.get());
        auto typed = std::make_shared<std::vector<T*>>();
        std::vector<Component*> owners;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
                typed->push_back(t);
                owners.push_back(c.get());
            }
        const std::vector<T*>& list = *typed;
        RememberList(type, std::move(owners), std::move(typed));
        return list;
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
    // Internal: forgets the kept lookups (a component was added, removed or is going away).
    void ForgetLookups() const {
        m_lookups.clear();
        m_listLookups.clear();
    }

private:
    friend class App;
    friend class Scene;
    friend class Transform;
    // Runs Awake/OnEnable or OnDisable on a subtree whose active-in-hierarchy state changed.
    void PropagateActive(bool nowActive);

    struct Lookup {
        const std::type_info* type;
        Component* component;  // null: no component of the type
        void* typed;           // the component as the type asked for
    };
    void Remember(const std::type_info* type, Component* component, void* typed) const;
    struct ListLookup {
        const std::type_info* type;
        std::vector<Component*> owners;
        std::shared_ptr<void> typed;  // a std::vector<T*> of the owners as the type asked for
    };
    static bool AnyGoingAway(const std::vector<Component*>& owners);
    void RememberList(const std::type_info* type, std::vector<Component*> owners, std::shared_ptr<void> typed) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<Lookup> m_lookups;
    mutable std::vector<ListLookup> m_listLookups;
    Scene* m_scene = nullptr;  // the scene that owns this object (children share their root's)
};

}  // namespace eng

#include "engine/scene/GameObject.inl"
