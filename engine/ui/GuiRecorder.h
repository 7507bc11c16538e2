#pragma once
// Collects the immediate-mode GUI calls of the current frame; the renderer draws them over the
// scene and tests read them headless.
#include <vector>

#include "engine/core/AppService.h"
#include "engine/ui/GuiCommand.h"

namespace eng {

class GuiRecorder : public AppService {
public:
    std::vector<GuiCommand> commands;
    Color color{1, 1, 1, 1};  // GUI::color, the tint of what is drawn next

    void OnFrameBegin() override {
        commands.clear();
        color = {1, 1, 1, 1};
    }
};

}  // namespace eng
