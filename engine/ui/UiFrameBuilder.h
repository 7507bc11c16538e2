#pragma once
// Turns the frame's user interface into a draw list: every canvas (laid out, back to front),
// then the immediate-mode GUI calls of the frame, then the canvases marked overGui on top.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/GuiCommand.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class UiFrameBuilder {
public:
    static UiDrawList Build();
    // GUI rectangles have their origin at the top left; screenHeight turns them over.
    static void AddGuiCommands(UiDrawList& list, const std::vector<GuiCommand>& commands, Vector2 screenSize);
    static constexpr int kDefaultGuiFontSize = 14;
};

}  // namespace eng
