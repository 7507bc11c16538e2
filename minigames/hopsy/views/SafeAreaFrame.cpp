#include "minigames/hopsy/views/SafeAreaFrame.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/hopsy/ads/AdManager.h"
#include "minigames/hopsy/services/ServicesManager.h"

namespace Tidewell {

void SafeAreaFrame::Fit() {
    auto* rect = GetComponent<eng::RectTransform>();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    if (!rect || w <= 0 || h <= 0) return;
    const eng::Rect safe = eng::Screen::safeArea();
    float bottom = safe.y;
    if (keepAboveBanner && ServicesManager::Instance && ServicesManager::Instance->AdManager())
        bottom = std::max(bottom, ServicesManager::Instance->AdManager()->BottomBannerHeightInPixels());
    const float top = std::max(bottom + 1, safe.yMax());
    rect->anchorMin({std::clamp(safe.x / w, 0.0f, 1.0f), std::clamp(bottom / h, 0.0f, 1.0f)});
    rect->anchorMax({std::clamp(safe.xMax() / w, 0.0f, 1.0f), std::clamp(top / h, 0.0f, 1.0f)});
    rect->anchoredPosition({0, 0});
    rect->sizeDelta({0, 0});
}

}  // namespace Tidewell
