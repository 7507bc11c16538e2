/*
 * Runs a click's actions in a fixed order, the named calls through UiActions and then the onClick
 * listeners.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiActions.h"

namespace eng {

void Button::VisitFields(FieldVisitor& f) {
    Selectable::VisitFields(f);
    f("onClickCalls", onClickCalls);
}

void Button::OnPointerClick(PointerEventData&) {
    // Press() makes no such check, so calling it directly also works on a disabled button.
    if (isActiveAndEnabled() && IsInteractable()) Press();
}

void Button::Press() {
    auto calls = onClickCalls;  // a call may change the button
    for (const std::string& call : calls) UiActions::Invoke(call);
    onClick.Raise();
}

void Button::RemoveAllListeners() {
    onClick.Clear();
    onClickCalls.clear();
}

}  // namespace eng
