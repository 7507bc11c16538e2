#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace eng {

bool IsGameObject(Object* object) { return dynamic_cast<GameObject*>(object) != nullptr; }

GameObject::GameObject(const std::string& name) : m_name(name) {
    auto transform = std::make_unique<Transform>();
    // Set by hand instead of through Attach. The transform goes in before anything else, so the
    // other methods can use m_transform without a null test.
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children are owned by the scene, not by their parent; just unhook them.
    if (m_transform) {
        m_transform->ReportChange(Transform::Change::Hierarchy);
        for (Transform* child : m_transform->m_children) {
            child->m_parent = nullptr;
            child->Moved();
        }
        m_transform->m_children.clear();
        m_transform->DetachFromParent();
    }
    m_components.clear();
    ForgetLookups();
}

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    // With no scene given, the object goes to the active one. The scene takes ownership and the
    // caller gets a plain pointer.
    Scene& target = scene ? *scene : App::Current().scenes().active();
    return target.Adopt(std::make_unique<GameObject>(name));
}

Scene* GameObject::scene() const { return m_scene; }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool parentActive = !m_transform->parent() || m_transform->parent()->gameObject().activeInHierarchy();
    m_activeSelf = active;
    m_transform->ReportChange(Transform::Change::Hierarchy);
    if (parentActive) PropagateActive(active);
}

void GameObject::PropagateActive(bool nowActive) {
    if (IsDestroyRequested() && nowActive) return;
    // Snapshot: callbacks may add components or children.
    std::vector<RefBase> components;
    for (auto& c : m_components) components.emplace_back(c.get());
    for (auto& ref : components) {
        auto* b = dynamic_cast<Behaviour*>(ref.GetObject());
        if (!b || b->IsDestroyRequested()) continue;
        if (nowActive) {
            if (!m_activeSelf || !activeInHierarchy()) break;
            if (!b->m_awoken) {
                b->m_awoken = true;
                b->Awake();
            }
            if (b->m_enabled && !b->m_enableCalled && activeInHierarchy()) {
                b->m_enableCalled = true;
                b->OnEnable();
                App::Current().BehaviourEnabled(b);
            }
        } else {
            if (b->m_enableCalled) b->Disable();
            App::Current().coroutines().StopAll(b);
        }
    }
    std::vector<RefBase> children;
    for (Transform* child : m_transform->children()) children.emplace_back(&child->gameObject());
    for (auto& ref : children) {
        auto* child = static_cast<GameObject*>(ref.GetObject());
        if (child && child->m_activeSelf && activeInHierarchy() == nowActive) child->PropagateActive(nowActive);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    m_components.push_back(std::move(component));
    ForgetLookups();
    m_transform->ReportChange(Transform::Change::Hierarchy);
    if (auto* b = dynamic_cast<Behaviour*>(c); b && activeInHierarchy() && !App::Current().loadingObjects()) {
        b->m_awoken = true;
        b->Awake();
        if (b->m_enabled && !b->m_enableCalled && activeInHierarchy() && !b->IsDestroyRequested()) {
            b->m_enableCalled = true;
            b->OnEnable();
            App::Current().BehaviourEnabled(b);
        }
    }
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [&](auto& c) { return c.get() == component; });
    if (it != m_components.end()) m_components.erase(it);
    ForgetLookups();
    m_transform->ReportChange(Transform::Change::Hierarchy);
}

void GameObject::Remember(const std::type_info* type, Component* component, void* typed) const {
    for (Lookup& l : m_lookups)
        if (l.type == type) {
            l = {type, component, typed};
            return;
        }
    m_lookups.push_back({type, component, typed});
}

bool GameObject::AnyGoingAway(const std::vector<Component*>& owners) {
    return std::any_of(owners.begin(), owners.end(), [](const Component* c) { return c->IsDestroyRequested(); });
}

void GameObject::RememberList(const std::type_info* type, std::vector<Component*> owners, std::shared_ptr<void> typed) const {
    for (ListLookup& l : m_listLookups)
        if (l.type == type) {
            l.owners = std::move(owners);
            l.typed = std::move(typed);
            return;
        }
    m_listLookups.push_back({type, std::move(owners), std::move(typed)});
}

namespace {
// Visits active objects of the loaded scenes first and the don't-destroy scene last. The callback
// returns true to stop the search, so with several matches this order decides which is found.
template <class Fn>
void ForEachActiveObject(Fn fn) {
    auto& runtime = App::Current().scenes();
    auto visit = [&](Scene& scene) {
        for (auto& o : scene.objects())
            if (!o->IsDestroyRequested() && o->activeInHierarchy())
                if (fn(*o)) return true;
        return false;
    };
    for (auto& s : runtime.loaded())
        if (visit(*s)) return;
    visit(runtime.dontDestroyScene());
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    std::string path = nameOrPath;
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path = path.substr(1);
    ForEachActiveObject([&](GameObject& o) {
        if (!isPath) {
            if (o.name() == nameOrPath) found = &o;
        } else {
            std::string p = o.transform().Path();
            // Without a leading slash a path may match the tail of a longer one, but only at a
            // name boundary: "UI/Button" finds "Root/UI/Button" and not "Root/MyUI/Button". With a
            // leading slash the whole path must be equal.
            if (p == path || (!rooted && p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
                              p[p.size() - path.size() - 1] == '/'))
                found = &o;
        }
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    ForEachActiveObject([&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
        // Returning false keeps the walk going, so every active match is collected. Inactive
        // objects are left out.
        return false;
    });
    return out;
}

}  // namespace eng
