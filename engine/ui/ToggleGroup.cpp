/*
 * Tracks the enabled toggles of a radio group through Refs and switches them off on request.
 * Toggles register themselves, then report when they turn on; switching the others off goes back
 * through Toggle, which raises their events.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    for (const Ref<Toggle>& t : m_toggles)
        if (t.get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Listeners run inside isOn(false) and may register or unregister toggles, so the loop walks a
    // copy and tests each Ref again.
    auto toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.get(); other && other != toggle && other->isOn()) other->isOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->isOn()) return true;
    return false;
}

// Does not look at allowSwitchOff, which limits clicks.
void ToggleGroup::SetAllTogglesOff() {
    auto toggles = m_toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.get()) other->isOn(false);
}

}  // namespace eng
