#pragma once
// A clickable control: a press and release over it runs onClick (the designer's calls, then the
// listeners code added), while it is usable. It shows the pressed tint while held.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
    PAW_COMPONENT(Button)
    Event<> onClick;
    std::vector<std::string> onClickCalls;  // see UiActions

    void VisitFields(FieldVisitor& f) override;
    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, for code and tests.
    void Press();
    // Drops every click action: the designer's calls and the listeners code added.
    void RemoveAllListeners();
};

}  // namespace eng
