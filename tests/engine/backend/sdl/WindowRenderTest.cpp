#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

struct Rgb {
    int r, g, b;
};

// Covers the screen with the white texture tinted black at an alpha, as the scene fader does.
struct CoverFader : Behaviour {
    PAW_COMPONENT(CoverFader)
    float alpha = 0;
    void OnGUI() override {
        GUI::color(Color(0, 0, 0, alpha));
        GUI::DrawTexture(Rect(0, 0, 10000, 10000), Texture2D::whiteTexture());
    }
};

// A 240 x 400 window on the real desktop backend (under Xvfb in CI), read back after each frame.
class WindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = 240;
        options.height = 400;
        options.fixedDeltaTime = 1.0f / 60.0f;
        backend = std::make_unique<SdlBackend>(h.app());
        std::string error;
        if (!backend->Open(options, error)) GTEST_SKIP() << "no display for the window backend: " << error;
        GameObject* go = h.Create("Main Camera");
        go->tag("MainCamera");
        go->transform().position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 1, 1);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(backend->RunFrame());
        ASSERT_TRUE(backend->ReadFrame(pixels, width, height));
    }

    Rgb At(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static bool Near(Rgb a, Rgb b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    GameObject* AddCanvas() {
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {480, 800};
        return canvas;
    }

    test::GameHarness h;
    std::unique_ptr<SdlBackend> backend;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(WindowRenderTest, ClearsToTheCameraBackgroundAtTheWindowSize) {
    Frame();
    EXPECT_EQ(width, backend->drawableWidth());
    ASSERT_GT(width, 0);
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255}));
}

TEST_F(WindowRenderTest, FilledImageWidthFollowsItsFillAmount) {
    GameObject* canvas = AddCanvas();
    GameObject* bar = h.Create("Bar");
    bar->transform().SetParent(&canvas->transform(), false);
    auto* rt = bar->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 40};
    auto* image = bar->AddComponent<Image>();
    image->color = Color(1, 0, 0, 1);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    const float scale = static_cast<float>(width > 0 ? width : 240) / 480.0f;
    for (float fill : {0.0f, 0.25f, 0.5f, 1.0f}) {
        image->fillAmount(fill);
        Frame();
        int row = height / 2, red = 0;
        for (int x = 0; x < width; ++x)
            if (Near(At(x, row), {255, 0, 0}, 40)) ++red;
        EXPECT_NEAR(red, 400 * scale * fill, 2.0) << "fill " << fill;
    }
}

TEST_F(WindowRenderTest, FullScreenGuiTextureWithZeroAlphaLeavesTheClearColour) {
    auto* fader = h.Create("Fader")->AddComponent<CoverFader>();
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255}));
    fader->alpha = 1;
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 0}));
    fader->alpha = 0.5f;
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 128}, 12));
}

TEST_F(WindowRenderTest, LitPrimitiveInFrontOfTheCameraIsInView) {
    GameObject* lightObject = h.Create("Sun");
    lightObject->transform().rotation(Quaternion::Euler(50, -30, 0));
    auto* light = lightObject->AddComponent<Light>();
    light->color = Color::white();
    GameObject* sphere = h.Create("Sphere");
    sphere->AddComponent<MeshFilter>()->primitive = PrimitiveType::Sphere;
    auto* renderer = sphere->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Standard");
    material->color = Color(0, 1, 0, 1);
    renderer->sharedMaterial(material);
    Frame();
    Rgb centre = At(width / 2, height / 2);
    EXPECT_GT(centre.g, 60);
    EXPECT_LT(centre.b, 60) << "the sphere covers the background";
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 255})) << "the corner shows the background";
    sphere->transform().position({0, 0, -20});
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255})) << "behind the camera it is gone";
}

}  // namespace
}  // namespace eng
