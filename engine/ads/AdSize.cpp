#include "engine/ads/AdSize.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace eng::ads {

namespace {
float PixelsPerUnit() { return Screen::dpi() > 0 ? Screen::dpi() / 160.0f : 1.0f; }
}  // namespace

int AdSize::ScreenWidthUnits() { return static_cast<int>(std::lround(Screen::width() / PixelsPerUnit())); }

AdSize AdSize::AnchoredAdaptive(int width) {
    if (width == FullWidth) width = ScreenWidthUnits();
    // A banner keeps the standard banner's proportions, never shorter than 50 units and never
    // taller than 90 units or 15 % of the screen.
    float screenHeightUnits = Screen::height() / PixelsPerUnit();
    float tallest = std::max(50.0f, std::min(90.0f, 0.15f * screenHeightUnits));
    float height = std::clamp(width * 50.0f / 320.0f, 50.0f, tallest);
    return {width, static_cast<int>(std::lround(height)), true};
}

float AdSize::HeightInPixels() const { return std::round(static_cast<float>(height) * PixelsPerUnit()); }

}  // namespace eng::ads
