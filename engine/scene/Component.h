#pragma once
// Components belong to one GameObject. Lifecycle of a Behaviour, as the App calls it:
//
//   created (fields set) → Awake (when its object is first active)
//   → OnEnable (active and enabled) → Start (before its first Update)
//   → each frame: FixedUpdate per fixed step, Update, LateUpdate, OnGUI
//   → OnDisable (disabled, object deactivated, or about to be destroyed) → OnDestroy.
//   Connections handed to WhileEnabled end as the behaviour is disabled, just before OnDisable.
//   OnApplicationPause(true/false) when the app is suspended and resumed.
//
// Only behaviours that override a per-frame callback are called for it: the base versions
// tell the App once that they are not overridden.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Co.h"
#include "engine/core/EventConnection.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace eng {

class Collider;
class Collision;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& name() const override;
    void name(const std::string& value) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;

    // Registered type name (scene files and the inspector use it).
    virtual const char* TypeName() const = 0;
    // Designer-set fields, with their defaults in the class.
    virtual void VisitFields(FieldVisitor&) {}
    // Values the inspector (--dump) shows beside the fields but never reads back: where an
    // element ended up on screen, whether it shows. Computed when visited.
    virtual void VisitReadouts(FieldVisitor&) {}
    virtual bool IsBehaviour() const { return false; }

protected:
    friend class GameObject;
    friend class App;
    GameObject* m_gameObject = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    CoHandle StartCoroutine(Co sequence);
    void StopCoroutine(CoHandle handle);
    void StopAllCoroutines();

    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;

    // Physics calls these after each step, for the colliders of this object and of the bodies
    // it carries: triggers with the other collider, contacts with what touched (see
    // engine/physics/README.md for what is safe inside them).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}

    // Callback bits, for the App's opt-in lists.
    enum Callback : unsigned {
        kUpdate = 1u << 0,
        kFixedUpdate = 1u << 1,
        kLateUpdate = 1u << 2,
        kOnGUI = 1u << 3,
        kAll = 0xFu,
    };

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_overridden &= ~kUpdate; }
    virtual void FixedUpdate() { m_overridden &= ~kFixedUpdate; }
    virtual void LateUpdate() { m_overridden &= ~kLateUpdate; }
    virtual void OnGUI() { m_overridden &= ~kOnGUI; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Keeps a subscription made in OnEnable until the behaviour is next disabled.
    void WhileEnabled(EventConnection connection);

private:
    friend class App;
    friend class GameObject;
    friend class RenderService;  // sends OnBecameVisible / OnBecameInvisible
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    std::vector<EventConnection> m_whileEnabled;
    // Ends the enabled lifetime: its connections, then OnDisable.
    void Disable();
    unsigned m_overridden = kAll;
    unsigned m_inLists = 0;
};

}  // namespace eng

// Declares the registered type name of a component class: its class name.
#define PAW_COMPONENT(Type) PAW_COMPONENT_AS(Type, #Type)

// The same under another name, for a class whose name another module's component already
// registers (scene files name the type by this text; the registry refuses a name used twice).
#define PAW_COMPONENT_AS(Type, Name)                                 \
public:                                                              \
    static constexpr const char* kTypeName = Name;                   \
    const char* TypeName() const override { return kTypeName; }      \
                                                                     \
public:
