#include "game/scenepack/VisibleControl.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenepack/AnimalWatch.h"
#include "game/scenepack/AnimalsAI.h"

namespace cat::scenepack {

void VisibleControl::VisitFields(eng::FieldVisitor& f) { f("AISet", AISet); }

bool VisibleControl::AnimalOn() const { return AISet && AISet->gameObject().activeInHierarchy(); }

void VisibleControl::Start() {
    m_mesh = GetComponent<eng::Renderer>();
    m_startFrame = eng::Time::frameCount();
}

// Visibility reports only changes, and every mesh starts unseen: one that no camera sees in its
// first frame would never be reported gone. The render pass of the start frame has run by the
// next frame's update.
void VisibleControl::Update() {
    if (m_firstLookDone || eng::Time::frameCount() <= m_startFrame) return;
    m_firstLookDone = true;
    if (m_mesh && !m_mesh->isVisible() && AnimalOn() && AISet->CurrentState != AIState::Invisible)
        AISet->EnterInvisible();
}

void VisibleControl::OnBecameVisible() {
    if (AnimalOn()) AISet->OnSeen();
}

void VisibleControl::OnBecameInvisible() {
    if (AnimalOn()) AISet->EnterInvisible();
}

void VisibleControl::KeepWatching() {
    if (!m_watch) {
        const std::string& animal = AISet ? AISet->gameObject().name() : gameObject().name();
        eng::GameObject* stand = eng::GameObject::Create(animal + " watch", gameObject().scene());
        stand->SetActive(false);
        m_watch = stand->AddComponent<AnimalWatch>();
        m_watch->Control = this;
        m_watch->castShadows = false;
    }
    eng::GameObject& stand = m_watch->gameObject();
    stand.layer(gameObject().layer());
    const eng::Bounds box = m_mesh ? m_mesh->bounds() : eng::Bounds(transform().position(), eng::Vector3::one());
    m_watch->Center = box.center;
    m_watch->Size = box.size();
    m_watch->SetVisible(false);  // the next camera that sees the box reports it
    stand.SetActive(true);
}

void VisibleControl::WakeAnimal() {
    if (m_watch) m_watch->gameObject().SetActive(false);
    if (AISet && !AISet->gameObject().activeSelf()) AISet->gameObject().SetActive(true);
}

void VisibleControl::OnDestroy() {
    if (m_watch) eng::Object::Destroy(&m_watch->gameObject());
}

}  // namespace cat::scenepack
