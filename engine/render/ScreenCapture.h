#pragma once
// The finished frame on screen as a picture: on the desktop the last frame drawn (scene and
// interface), headless the main camera's background.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace eng {

class ScreenCapture {
public:
    // nullptr when there is no frame to read.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes the frame as PNG (through a temporary file); false with a warning on failure.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace eng
