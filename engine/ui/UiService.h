#pragma once
// Keeps the user interface laid out: every canvas is placed at the start of each frame (so
// Start and Update read laid-out transforms) and again before drawing. Canvases create it.
#include <vector>

#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng {

class Selectable;

class UiService : public AppService {
public:
    void OnFrameBegin() override;
    void OnRender() override;

    // Controls whose tint follows their state; refreshed before each draw.
    void Register(Selectable* selectable);
    void Unregister(Selectable* selectable);
    void RefreshTints();

private:
    std::vector<Ref<Selectable>> m_selectables;
};

}  // namespace eng
