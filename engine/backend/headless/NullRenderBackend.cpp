/*
 * Stands in for a renderer by working on pixel buffers in memory: a camera's clear colour is
 * filled into its target texture, and no geometry is drawn. Reading pixels copies a rectangle out
 * of such a texture, or out of a screen image made up for that one call. Both paths use four bytes
 * per pixel in rows without padding.
 */
#include "engine/backend/headless/NullRenderBackend.h"

#include <algorithm>
#include <memory>

#include "engine/math/Color32.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/App.h"

namespace eng {

void NullRenderBackend::Install(App& app) {
    app.Service<RenderService>().SetDefaultBackend(std::make_unique<NullRenderBackend>());
}
namespace {

// The stride counts pixels, not bytes. The right and bottom edges are exclusive, and fractional
// edges are cut to whole numbers.
void FillRect(std::vector<uint8_t>& pixels, int stride, const Rect& r, const Color& color) {
    Color32 c(color);
    int x0 = static_cast<int>(r.xMin()), x1 = static_cast<int>(r.xMax());
    int y0 = static_cast<int>(r.yMin()), y1 = static_cast<int>(r.yMax());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // In a buffer 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x)) * 4;
            if (i + 3 >= pixels.size()) continue;
            pixels[i] = c.r;
            pixels[i + 1] = c.g;
            pixels[i + 2] = c.b;
            pixels[i + 3] = c.a;
        }
}

bool CopyRect(const std::vector<uint8_t>& src, int srcWidth, int srcHeight, int x, int y, int w, int h,
              std::vector<uint8_t>& out) {
    // A rectangle that is empty or reaches outside the source is refused, not clipped, and the
    // output is left as it was.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > srcWidth || y + h > srcHeight) return false;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int row = 0; row < h; ++row) {
        // Source rows are srcWidth apart while output rows are w apart, so the copy goes row by
        // row and packs the result tightly.
        auto from = src.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y + row) * static_cast<size_t>(srcWidth) + static_cast<size_t>(x)) * 4);
        std::copy(from, from + w * 4, out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * static_cast<size_t>(w) * 4));
    }
    return true;
}

}  // namespace

void NullRenderBackend::RenderCamera(Camera& camera) {
    if (!camera.targetTexture) return;
    RenderTexture& target = *camera.targetTexture;
    // Other clear flags leave the earlier pixels in place, but the target is still marked as
    // rendered.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
        FillRect(target.cpuPixels(), target.width(), camera.pixelRect(), camera.backgroundColor);
    target.MarkRendered();
}

bool NullRenderBackend::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<uint8_t>& out) {
    if (source) return CopyRect(source->cpuPixels(), source->width(), source->height(), x, y, width, height, out);
    int sw = Screen::width(), sh = Screen::height();
    // A null source means the screen, which has no stored pixels here: it starts as zeros and
    // takes the main camera's background colour over its whole area, if there is such a camera.
    std::vector<uint8_t> screen(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4, 0);
    if (Camera* main = Camera::main()) FillRect(screen, sw, Rect(0, 0, static_cast<float>(sw), static_cast<float>(sh)), main->backgroundColor);
    return CopyRect(screen, sw, sh, x, y, width, height, out);
}

}  // namespace eng
