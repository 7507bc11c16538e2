#pragma once
// What draws the frame. The window backend renders with OpenGL; the headless one keeps only
// what tests and tools can check without a GPU (clear colours into render textures).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace eng {

class Camera;
class RenderTexture;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one camera now, into its targetTexture or the screen.
    virtual void RenderCamera(Camera& camera) = 0;
    // RGBA8 pixels, bottom row first, of a rectangle of a render texture or (source null) of the
    // last frame on screen. False when the rectangle is outside the source.
    virtual bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<uint8_t>& out) = 0;
    // True when the screen is one plain colour, given in `colour` (a backend that draws no
    // frame): a capture of it then has nothing to read back.
    virtual bool PlainScreen(Color32& /*colour*/) { return false; }
    // A render texture is going away.
    virtual void ReleaseRenderTexture(uint64_t /*textureId*/) {}
};

}  // namespace eng
