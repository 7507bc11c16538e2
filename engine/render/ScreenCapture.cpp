#include "engine/render/ScreenCapture.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!CaptureScreenshotInto(*texture)) return nullptr;
    return texture;
}

bool ScreenCapture::CaptureScreenshotInto(Texture2D& picture) {
    int w = Screen::width(), h = Screen::height();
    if (w <= 0 || h <= 0) return false;
    if (picture.width() != w || picture.height() != h) picture.Resize(w, h);
    std::vector<uint8_t>& pixels = picture.rgba();
    RenderBackend& backend = App::Current().Service<RenderService>().backend();
    Color32 plain;
    if (backend.PlainScreen(plain)) {
        plain.a = 255;  // the screen is opaque
        PaintPlain(pixels, w, plain);
    } else {
        if (!backend.ReadPixels(nullptr, 0, 0, w, h, pixels)) return false;
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    }
    picture.Apply();
    return true;
}

// One row pixel by pixel, then whole rows copied: a memory-speed fill.
void ScreenCapture::PaintPlain(std::vector<uint8_t>& pixels, int width, Color32 colour) {
    const size_t row = static_cast<size_t>(width) * 4;
    if (pixels.size() < row) return;
    const uint8_t pixel[4] = {colour.r, colour.g, colour.b, colour.a};
    for (size_t i = 0; i < row; i += 4) std::memcpy(&pixels[i], pixel, 4);
    for (size_t at = row; at + row <= pixels.size(); at += row) std::memcpy(&pixels[at], pixels.data(), row);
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
