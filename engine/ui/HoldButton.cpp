#include "engine/ui/HoldButton.h"

#include "engine/ui/UiActions.h"

namespace eng {

namespace {
void RunCalls(std::vector<std::string> calls) {  // a copy: a call may change the control
    for (const std::string& call : calls) UiActions::Invoke(call);
}
}  // namespace

void HoldButton::VisitFields(FieldVisitor& f) {
    Selectable::VisitFields(f);
    f("onPressCalls", onPressCalls);
    f("onReleaseCalls", onReleaseCalls);
}

void HoldButton::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) Press();
}

void HoldButton::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // A press that was heard is always followed by its release, even if the control was
    // disabled meanwhile, so that whatever the press started is ended.
    if (m_held) Release();
}

void HoldButton::Press() {
    m_held = true;
    RunCalls(onPressCalls);
    onPress.Raise();
}

void HoldButton::Release() {
    m_held = false;
    RunCalls(onReleaseCalls);
    onRelease.Raise();
}

}  // namespace eng
