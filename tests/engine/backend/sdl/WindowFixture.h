#pragma once
// A 240 x 400 window on the real desktop backend (under Xvfb in CI) at 60 Hz, read back after
// each frame. Skips when there is no display. PAW_TEST_GL=es runs it on an OpenGL ES 3.0 context
// (the Render.WindowTestsOnGlEs run), otherwise desktop core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/math/Color.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

struct Rgb {
    int r, g, b;
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = 240;
        options.height = 400;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.glContext = TestedGlContext();
        backend = std::make_unique<SdlBackend>(h.app());
        std::string error;
        if (!backend->Open(options, error)) GTEST_SKIP() << "no display for the window backend: " << error;
    }

    static GlContextKind TestedGlContext() {
        const char* kind = std::getenv("PAW_TEST_GL");
        return ParseGlContextKind(kind ? kind : "core").value_or(GlContextKind::DesktopCore);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(backend->RunFrame());
        ASSERT_TRUE(backend->ReadFrame(pixels, width, height));
    }

    // The pixel at (x, y) from the bottom left, clamped to the frame.
    Rgb At(int x, int y) const {
        if (pixels.empty()) return {-1000, -1000, -1000};  // no frame was read: matches no colour
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static Rgb Bytes(const Color& c) {
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
    }
    static bool Near(Rgb a, Rgb b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    GameHarness h;
    std::unique_ptr<SdlBackend> backend;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace eng::test
