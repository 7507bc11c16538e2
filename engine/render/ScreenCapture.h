#pragma once
// The finished frame on screen as a picture: on the desktop the last frame drawn (scene and
// interface), headless the main camera's background (painted: there is nothing to read back).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace eng {

class ScreenCapture {
public:
    // nullptr when there is no frame to read.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // The frame into `picture`, opaque, reusing its pixel buffer: it is resized (and so
    // allocated) only when the screen's size differs from the picture's. For captures taken
    // again and again, such as one at every death of a game. False when there is no frame to
    // read; the picture then has the screen's size and unspecified pixels.
    static bool CaptureScreenshotInto(Texture2D& picture);
    // Writes the frame as PNG (through a temporary file); false with a warning on failure.
    static bool CaptureScreenshot(const std::string& path);

private:
    static void PaintPlain(std::vector<uint8_t>& pixels, int width, Color32 colour);
};

}  // namespace eng
