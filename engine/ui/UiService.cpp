#include "engine/ui/UiService.h"

#include <algorithm>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace eng {

void UiService::OnFrameBegin() { UiLayout::LayoutAll(); }
void UiService::OnRender() { UiLayout::LayoutAll(); }

void UiService::Register(Selectable* selectable) {
    std::erase_if(m_selectables, [selectable](const Ref<Selectable>& s) { return !s || s.get() == selectable; });
    m_selectables.emplace_back(selectable);
}

void UiService::Unregister(Selectable* selectable) {
    std::erase_if(m_selectables, [selectable](const Ref<Selectable>& s) { return !s || s.get() == selectable; });
}

void UiService::RefreshTints() {
    auto selectables = m_selectables;
    for (const Ref<Selectable>& s : selectables)
        if (Selectable* item = s.get()) item->RefreshTint();
}

}  // namespace eng
