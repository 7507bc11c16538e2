#pragma once
// Keeps the user interface laid out: every canvas is placed at the start of each frame (so
// Start and Update read laid-out transforms) and again before drawing. Canvases create it.
#include "engine/core/AppService.h"

namespace eng {

class UiService : public AppService {
public:
    void OnFrameBegin() override;
    void OnRender() override;
};

}  // namespace eng
