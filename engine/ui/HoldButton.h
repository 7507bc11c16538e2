#pragma once
// A control that reports its press and its release separately (a button the player holds, such
// as a charged jump): the designer's calls run when a pointer goes down on it while the control
// is usable, and again when that pointer comes up, wherever it is released; a press that was
// heard always gets its release, even when the control was disabled while held.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class HoldButton : public Selectable {
    PAW_COMPONENT(HoldButton)
    Event<> onPress;
    Event<> onRelease;
    std::vector<std::string> onPressCalls;    // see UiActions
    std::vector<std::string> onReleaseCalls;  // see UiActions

    void VisitFields(FieldVisitor& f) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // What a press and a release do, for code and tests.
    void Press();
    void Release();
    bool IsHeld() const { return m_held; }

private:
    bool m_held = false;
};

}  // namespace eng
