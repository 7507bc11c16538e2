/*
 * Keeps a list of the colliders in the zone and derives the rest from it. Enter, exit and each
 * physics step go through Recount, which drops dead or inactive entries, updates inside and calls
 * Show to set the lamp's colour and the animator's bool.
 */
#include "app/playground/TriggerLamp.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace app {

void TriggerLamp::VisitFields(eng::FieldVisitor& f) {
    f("lamp", lamp);
    f("watcher", watcher);
    f("idleColor", idleColor);
    f("litColor", litColor);
    f("inside", inside);
    f("timesLit", timesLit);
}

void TriggerLamp::Start() {
    if (!lamp) lamp = GetComponent<eng::Renderer>();
    Show();
}

// Each step: a collider that went away without an exit no longer counts.
void TriggerLamp::FixedUpdate() { Recount(); }

void TriggerLamp::OnTriggerEnter(eng::Collider& other) {
    // A collider is listed once even if its enter is reported twice, so a single exit removes it.
    if (std::find(m_inside.begin(), m_inside.end(), &other) == m_inside.end()) m_inside.emplace_back(other);
    Recount();
}

void TriggerLamp::OnTriggerExit(eng::Collider& other) {
    std::erase_if(m_inside, [&](const eng::Ref<eng::Collider>& c) { return c == &other; });
    Recount();
}

void TriggerLamp::Recount() {
    std::erase_if(m_inside, [](const eng::Ref<eng::Collider>& c) {
        return !c || !c->gameObject().activeInHierarchy();
    });
    inside = static_cast<int32_t>(m_inside.size());
    Show();
}

void TriggerLamp::Show() {
    bool nowLit = lit();
    // Counts only the change from dark to lit: a second collider joining the first adds nothing.
    if (nowLit && !m_shownLit) ++timesLit;
    m_shownLit = nowLit;
    if (watcher) watcher->SetBool("Lit", nowLit);
    if (!lamp) return;
    eng::Material* material = lamp->material();
    if (!material) return;
    material->color = nowLit ? litColor : idleColor;
}

}  // namespace app
