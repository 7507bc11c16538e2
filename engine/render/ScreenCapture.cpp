/*
 * Reads the screen through the backend into a texture, and optionally writes that texture out as a
 * PNG file.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    int w = Screen::width(), h = Screen::height();
    std::vector<uint8_t> pixels;
    // A null source means the screen rather than a render texture.
    if (!App::Current().Service<RenderService>().backend().ReadPixels(nullptr, 0, 0, w, h, pixels)) return nullptr;
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->rgba() = std::move(pixels);
    // Alpha is the fourth byte of each pixel, hence indices 3, 7, 11 and so on.
    for (size_t i = 3; i < texture->rgba().size(); i += 4) texture->rgba()[i] = 255;  // the screen is opaque
    texture->Apply();
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto texture = CaptureScreenshotAsTexture();
    // Preset for the case without a texture, where the write is skipped and cannot supply its own
    // reason.
    std::string error = "no frame to capture";
    if (texture && AtomicFile::Write(path, texture->EncodeToPNG(), &error)) return true;
    Log::Warning("cannot write the screenshot " + path + ": " + error);
    return false;
}

}  // namespace eng
