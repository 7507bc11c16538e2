#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/App.h"
#include "engine/scene/CoScheduler.h"
#include "engine/scene/GameObject.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
void Component::name(const std::string& value) { m_gameObject->name(value); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

void Behaviour::enabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    if (App::Current().loadingObjects()) return;  // the loader awakens the tree when it is complete
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || IsDestroyRequested()) return;
    if (value) {
        if (!m_awoken) {
            m_awoken = true;
            Awake();
        }
        if (m_enabled && !m_enableCalled) {
            m_enableCalled = true;
            OnEnable();
            App::Current().BehaviourEnabled(this);
        }
    } else if (m_enableCalled) {
        Disable();
    }
}

void Behaviour::WhileEnabled(EventConnection connection) { m_whileEnabled.push_back(std::move(connection)); }

void Behaviour::Disable() {
    m_enableCalled = false;
    std::vector<EventConnection> ending;
    ending.swap(m_whileEnabled);  // the list is empty before any connection ends
    ending.clear();
    OnDisable();
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && m_enableCalled && m_gameObject && m_gameObject->activeInHierarchy();
}

CoHandle Behaviour::StartCoroutine(Co sequence) {
    if (!m_gameObject || !m_gameObject->activeInHierarchy()) return {};
    return App::Current().coroutines().Start(std::move(sequence), this, m_gameObject->name());
}

void Behaviour::StopCoroutine(CoHandle handle) { App::Current().coroutines().Stop(handle); }
void Behaviour::StopAllCoroutines() { App::Current().coroutines().StopAll(this); }

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    App::Current().coroutines().Invoke(this, std::move(fn), delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate) {
    // A rate of zero or less becomes 0.0001, which keeps it apart from the -1 that Invoke passes
    // for a single call.
    App::Current().coroutines().Invoke(this, std::move(fn), delay, repeatRate > 0 ? repeatRate : 0.0001f);
}

void Behaviour::CancelInvoke() { App::Current().coroutines().CancelInvoke(this); }
bool Behaviour::IsInvoking() const { return App::Current().coroutines().IsInvoking(this); }

}  // namespace eng
