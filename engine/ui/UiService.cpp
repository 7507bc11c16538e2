#include "engine/ui/UiService.h"

#include "engine/ui/UiLayout.h"

namespace eng {

void UiService::OnFrameBegin() { UiLayout::LayoutAll(); }
void UiService::OnRender() { UiLayout::LayoutAll(); }

}  // namespace eng
