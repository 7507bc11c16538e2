#pragma once
// An on/off control. A click flips isOn (within a ToggleGroup: switches it on and the others
// off). Each change raises onValueChanged and runs the designer's calls; graphic (the check
// mark) shows only while on.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    PAW_COMPONENT(Toggle)
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;
    std::vector<std::string> onValueChangedCalls;  // see UiActions

    void VisitFields(FieldVisitor& f) override;
    bool isOn() const { return m_isOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void group(ToggleGroup* value);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
};

}  // namespace eng
