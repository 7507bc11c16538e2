#pragma once
// The headless renderer: no GPU. Rendering a camera into a render texture clears it to the
// camera's background colour (so capture code paths run and produce real images); reading the
// screen gives the main camera's background colour at the screen's size.
#include "engine/render/RenderBackend.h"

namespace eng {

class App;

class NullRenderBackend : public RenderBackend {
public:
    // Makes it the app's default renderer (tools, headless runs and tests choose it here).
    static void Install(App& app);

    void RenderCamera(Camera& camera) override;
    bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<uint8_t>& out) override;
    // Always: the main camera's background, transparent black without a main camera.
    bool PlainScreen(Color32& colour) override;
};

}  // namespace eng
