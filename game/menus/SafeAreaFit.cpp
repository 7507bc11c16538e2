#include "game/menus/SafeAreaFit.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/startup/PlayerPrefsKey.h"

namespace cat {

void SafeAreaFit::VisitFields(eng::FieldVisitor& f) {
    f("IsBannerAdapt", IsBannerAdapt);
    f("Margin", Margin);
}

void SafeAreaFit::Fit() {
    auto* rect = GetComponent<eng::RectTransform>();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    if (!rect || w <= 0 || h <= 0) return;
    eng::Rect safe = eng::Screen::safeArea();
    float bottom = safe.y;
    // The banner's height is kept in the 480-unit-wide measure of the cat game's interface.
    if (IsBannerAdapt) bottom = std::max(bottom, PlayerPrefsKey::BannerHeight * w / 480.0f);
    const float top = std::max(bottom + 1, safe.yMax());
    rect->anchorMin({std::clamp(safe.x / w, 0.0f, 1.0f), std::clamp(bottom / h, 0.0f, 1.0f)});
    rect->anchorMax({std::clamp(safe.xMax() / w, 0.0f, 1.0f), std::clamp(top / h, 0.0f, 1.0f)});
    rect->pivot({0.5f, 0.5f});
    rect->anchoredPosition({0, 0});
    rect->sizeDelta({-2 * Margin, -2 * Margin});
}

}  // namespace cat
