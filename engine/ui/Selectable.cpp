/*
 * Keeps a control's pressed and hovered flags from pointer events and turns them, with its
 * usability, into a tint on the target graphic. Each pointer handler updates its flag and then
 * calls RefreshTint, which asks IsInteractable afresh, so a change in a CanvasGroup higher up
 * shows at the next refresh. Enabling registers the control with UiService and disabling
 * unregisters it.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiService.h"

namespace eng {

void Selectable::VisitFields(FieldVisitor& f) {
    f("interactable", m_interactable);
    f("transition", transition);
    f("targetGraphic", targetGraphic);
    f("normalColor", colors.normalColor);
    f("highlightedColor", colors.highlightedColor);
    f("pressedColor", colors.pressedColor);
    f("disabledColor", colors.disabledColor);
    f("colorMultiplier", colors.colorMultiplier);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    App::Current().Service<UiService>().Register(this);
    RefreshTint();
}

// Clears both flags, so the control does not come back pressed or hovered, and returns the graphic
// to plain white whatever the transition is.
void Selectable::OnDisable() {
    App::Current().Service<UiService>().Unregister(this);
    m_pressed = false;
    m_hovered = false;
    if (Graphic* g = targetGraphic.get()) g->stateTint = Color::white();
}

void Selectable::interactable(bool value) {
    m_interactable = value;
    if (!value) m_pressed = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // This group's own flag was already tested above; stopping here keeps groups higher up
        // from disabling the control.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    const Color* state = &colors.normalColor;
    if (!IsInteractable())
        state = &colors.disabledColor;
    else if (m_pressed)
        state = &colors.pressedColor;
    else if (m_hovered)
        state = &colors.highlightedColor;
    g->stateTint = *state * colors.colorMultiplier;
    // The multiplier is meant for the colour channels, so the state's own alpha is put back.
    g->stateTint.a = state->a;
}

}  // namespace eng
