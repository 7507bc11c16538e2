#pragma once
// Makes its toggles radio buttons: switching one on switches the others off. With
// allowSwitchOff false, clicking the one that is on leaves it on.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class Toggle;

class ToggleGroup : public Behaviour {
    PAW_COMPONENT(ToggleGroup)
    bool allowSwitchOff = false;

    void VisitFields(FieldVisitor& f) override { f("allowSwitchOff", allowSwitchOff); }
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace eng
