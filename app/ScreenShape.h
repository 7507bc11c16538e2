#pragma once
// The screen a run plays on, from --size WxH and --safe-area x,y,w,h: the same values, checked
// the same way, for the window and for headless runs. A safe area (pixels, origin bottom-left)
// must lie inside the screen it belongs to.
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace eng {
class App;
}

namespace app {

struct ScreenShape {
    std::optional<int> width, height;  // both or neither
    std::optional<eng::Rect> safeArea;

    // Reads the option texts (either may be empty); false with a message naming the problem.
    // Without a size, the safe area is checked against `fallbackWidth` x `fallbackHeight` unless
    // those are 0 (a full-screen window whose size is not known yet).
    bool Parse(const std::string& sizeText, const std::string& safeAreaText, int fallbackWidth, int fallbackHeight,
               std::string& error);
    // Gives the App's platform this screen before the first scene records it.
    void Apply(eng::App& app) const;
};

}  // namespace app
