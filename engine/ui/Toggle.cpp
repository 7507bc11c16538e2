/*
 * Holds an on/off state and keeps it in step with its group, its check mark and its listeners.
 * Clicks and the public setters all go through Set, which stores the value, lets the group switch
 * the others off, updates the graphic and then notifies. The toggle belongs to its group's list
 * while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiActions.h"

namespace eng {

void Toggle::VisitFields(FieldVisitor& f) {
    Selectable::VisitFields(f);
    f("isOn", m_isOn);
    f("graphic", graphic);
    f("group", m_group);
    f("onValueChangedCalls", onValueChangedCalls);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        // If several toggles start on, the one enabled last stays on and switches off those
        // registered before it.
        if (m_isOn) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

ToggleGroup* Toggle::group() const { return m_group.get(); }

void Toggle::group(ToggleGroup* value) {
    if (ToggleGroup* old = m_group.get()) old->UnregisterToggle(this);
    m_group = value;
    // An inactive toggle joins later, in OnEnable.
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (m_isOn) value->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = m_group.get();
    if (g && m_isOn && !g->allowSwitchOff) return;
    isOn(!m_isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == m_isOn) return;
    m_isOn = value;
    // m_isOn is already set here. The others are switched off through isOn(false), so their
    // listeners run before this toggle's, even when notify is false.
    if (ToggleGroup* g = m_group.get(); g && value && isActiveAndEnabled()) g->NotifyToggleOn(this);
    ShowGraphic();
    if (!notify) return;
    // Iterates over a copy, because a call may change the list.
    auto calls = onValueChangedCalls;
    for (const std::string& call : calls) UiActions::Invoke(call);
    onValueChanged.Raise(value);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->stateTint.a = m_isOn ? 1.0f : 0.0f;
}

}  // namespace eng
