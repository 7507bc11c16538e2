#include "app/ScreenShape.h"

#include <cstdio>

#include "engine/platform/PlatformService.h"
#include "engine/scene/App.h"

namespace app {

namespace {

std::string Pixels(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

bool ScreenShape::Parse(const std::string& sizeText, const std::string& safeAreaText, int fallbackWidth,
                        int fallbackHeight, std::string& error) {
    if (!sizeText.empty()) {
        int w = 0, h = 0;
        char tail = 0;
        // A screen from a small phone to an 8K monitor; anything else is a typing error.
        if (std::sscanf(sizeText.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 16384 ||
            h > 16384) {
            error = "--size needs WIDTHxHEIGHT in pixels, each from 16 to 16384 (not \"" + sizeText + "\")";
            return false;
        }
        width = w;
        height = h;
    }
    if (safeAreaText.empty()) return true;
    float v[4];
    char tail = 0;
    if (std::sscanf(safeAreaText.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4 || v[0] < 0 ||
        v[1] < 0 || v[2] <= 0 || v[3] <= 0) {
        error = "--safe-area needs x,y,w,h in pixels with w and h above 0 (not \"" + safeAreaText + "\")";
        return false;
    }
    const int screenW = width.value_or(fallbackWidth), screenH = height.value_or(fallbackHeight);
    if (screenW > 0 && screenH > 0 && (v[0] + v[2] > screenW || v[1] + v[3] > screenH)) {
        error = "--safe-area " + safeAreaText + " reaches past the " + std::to_string(screenW) + "x" +
                std::to_string(screenH) + " screen (right edge " + Pixels(v[0] + v[2]) + ", top edge " +
                Pixels(v[1] + v[3]) + ")";
        return false;
    }
    safeArea = eng::Rect(v[0], v[1], v[2], v[3]);
    return true;
}

void ScreenShape::Apply(eng::App& app) const {
    auto& platform = app.Service<eng::PlatformService>();
    if (width && height) platform.SetScreenSize(*width, *height, platform.screen.dpi);
    if (safeArea) platform.SetSafeArea(*safeArea);
}

}  // namespace app
