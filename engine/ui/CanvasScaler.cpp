/*
 * Reduces the screen size to one factor, pixels per canvas unit, by comparing width and height
 * with the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace eng {

void CanvasScaler::VisitFields(FieldVisitor& f) {
    f("uiScaleMode", uiScaleMode);
    f("referenceResolution", referenceResolution);
    f("screenMatchMode", screenMatchMode);
    f("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::scaleFactor() const {
    // Also keeps the divisions below from meeting a zero reference.
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    float byWidth = static_cast<float>(Screen::width()) / referenceResolution.x;
    float byHeight = static_cast<float>(Screen::height()) / referenceResolution.y;
    switch (screenMatchMode) {
        // The smaller ratio keeps the whole reference area on screen.
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 give 1
    // and -1, which average to 0, so the scale is 1.
    float logScale = std::log2(byWidth) * (1 - match) + std::log2(byHeight) * match;
    return std::exp2(logScale);
}

}  // namespace eng
