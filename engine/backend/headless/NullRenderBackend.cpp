#include "engine/backend/headless/NullRenderBackend.h"

#include <algorithm>
#include <cstring>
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
    // There is no frame to copy: the rectangle is painted straight into `out`, whose buffer a
    // caller reading again and again keeps.
    int sw = Screen::width(), sh = Screen::height();
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > sw || y + height > sh) return false;
    Color32 c;
    PlainScreen(c);
    const uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < out.size(); i += 4) std::memcpy(&out[i], pixel, 4);
    return true;
}

bool NullRenderBackend::PlainScreen(Color32& colour) {
    Camera* main = Camera::main();
    colour = main ? Color32(main->backgroundColor) : Color32(0, 0, 0, 0);
    return true;
}

}  // namespace eng
