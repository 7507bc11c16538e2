#include <gtest/gtest.h>

#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCorrectionCurves.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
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
#include "tests/engine/backend/sdl/WindowFixture.h"

namespace eng {
namespace {

using test::Rgb;

// Covers the screen with the white texture tinted black at an alpha, as the scene fader does.
struct CoverFader : Behaviour {
    PAW_COMPONENT(CoverFader)
    float alpha = 0;
    // The colour is set on each call because it tints the draw that follows. The rectangle is far
    // larger than the window, so it covers the screen at any size.
    void OnGUI() override {
        GUI::color(Color(0, 0, 0, alpha));
        GUI::DrawTexture(Rect(0, 0, 10000, 10000), Texture2D::whiteTexture());
    }
};

// Window frames with a main camera clearing to blue.
class WindowRenderTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the scene
        // would still be built for a window that never opened.
        if (IsSkipped()) return;
        GameObject* go = h.Create("Main Camera");
        go->tag("MainCamera");
        // With no rotation the camera looks along +z, so objects at the origin are 10 units in
        // front of it.
        go->transform().position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 1, 1);
    }

    GameObject* AddCanvas() {
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        // Twice the 240 x 400 window in both directions, so one canvas unit is half a pixel when
        // the drawable matches the window.
        scaler->referenceResolution = {480, 800};
        return canvas;
    }

    Camera* camera = nullptr;
};

TEST_F(WindowRenderTest, TheContextIsTheKindAskedFor) {
    const std::string version = SystemInfo::graphicsDeviceVersion();
    if (TestedGlContext() == GlContextKind::Es3)
        EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
    else
        EXPECT_EQ(version.find("OpenGL ES"), std::string::npos) << version;
}

TEST_F(WindowRenderTest, ClearsToTheCameraBackgroundAtTheWindowSize) {
    Frame();
    EXPECT_EQ(width, backend->drawableWidth());
    // width stays 0 if no frame could be read; stopping here keeps the pixel check from running on
    // nothing.
    ASSERT_GT(width, 0);
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255}));
}

TEST_F(WindowRenderTest, FilledImageWidthFollowsItsFillAmount) {
    GameObject* canvas = AddCanvas();
    GameObject* bar = h.Create("Bar");
    bar->transform().SetParent(&canvas->transform(), false);
    auto* rt = bar->AddComponent<RectTransform>();
    rt->sizeDelta({400, 40});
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
    // alpha starts at 0, so the texture is drawn in full but must leave no trace.
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255}));
    fader->alpha = 1;
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 0}));
    fader->alpha = 0.5f;
    Frame();
    // Half-transparent black over blue leaves 255 * 0.5, about 128, with a wider tolerance for
    // blending.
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
    // Lighting decides the exact shade, so these are loose bounds: clearly green, and hardly any
    // of the blue background.
    EXPECT_GT(centre.g, 60);
    EXPECT_LT(centre.b, 60) << "the sphere covers the background";
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 255})) << "the corner shows the background";
    // The camera stands at z = -10 looking along +z, so z = -20 is behind it.
    sphere->transform().position({0, 0, -20});
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {0, 0, 255})) << "behind the camera it is gone";
}

// Adds a coloured primitive with a material of its own, so changing one shape's material leaves
// the others alone. The returned renderer gives access to that material.
MeshRenderer* AddShape(test::GameHarness& h, const std::string& name, PrimitiveType type, const Color& color,
                       const Vector3& position, const Vector3& scale = Vector3::one()) {
    GameObject* go = h.Create(name);
    go->transform().position(position);
    go->transform().localScale(scale);
    go->AddComponent<MeshFilter>()->primitive = type;
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Standard");
    material->color = color;
    renderer->sharedMaterial(material);
    return renderer;
}

TEST_F(WindowRenderTest, GradientBackgroundRunsFromBottomToTopColour) {
    auto sky = std::make_shared<Material>("Gradient");
    sky->SetColor("_TopColor", Color(1, 0, 0, 1));
    sky->SetColor("_BottomColor", Color(0, 1, 0, 1));
    camera->clearFlags = CameraClearFlags::Skybox;
    RenderSettings::skybox(sky);
    Frame();
    // Samples one row in from the top and bottom edges. On 400 rows the blend there is only about
    // one level of 255 away from the pure colour, well inside the tolerance of 6.
    Rgb top = At(width / 2, height - 2), bottom = At(width / 2, 1), middle = At(width / 2, height / 2);
    EXPECT_TRUE(Near(top, {255, 0, 0}, 6));
    EXPECT_TRUE(Near(bottom, {0, 255, 0}, 6));
    EXPECT_TRUE(Near(middle, {128, 128, 0}, 8));
}

TEST_F(WindowRenderTest, SkyPanoramaTurnsWithItsRotation) {
    // Left half red, right half green: half a turn swaps what the camera looks at.
    auto panorama = std::make_shared<Texture2D>(64, 32);
    // The left half of the columns is red and the right half green, the same in every row, so only
    // the horizontal direction decides the colour seen.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) panorama->SetPixel(x, y, x < 32 ? Color::red() : Color::green());
    panorama->Apply();
    auto sky = std::make_shared<Material>("Skybox");
    sky->mainTexture = panorama;
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->gameObject().AddComponent<Skybox>()->material = sky;
    camera->transform().rotation(Quaternion::Euler(0, 90, 0));  // looking along +x, away from the seam
    Frame();
    Rgb before = At(width / 2, height / 2);
    sky->SetFloat("_Rotation", 180);
    Frame();
    Rgb after = At(width / 2, height / 2);
    // Which half faces the camera first is left open; either pure colour will do. The next check
    // then requires the half turn to change it.
    EXPECT_TRUE(Near(before, {255, 0, 0}, 10) || Near(before, {0, 255, 0}, 10));
    EXPECT_FALSE(Near(before, after, 40));
}

TEST_F(WindowRenderTest, ShadowsFollowTheQualitySetting) {
    GameObject* sun = h.Create("Sun");
    sun->transform().rotation(Quaternion::Euler(90, 0, 0));  // straight down
    sun->AddComponent<Light>()->shadowStrength = 1;
    RenderSettings::ambientLight(Color(0.2f, 0.2f, 0.2f, 1));
    // From (0, 6, -6), tilted down 45 degrees, the camera looks straight at the origin. That line
    // of sight is at height 2 when z = -2, in front of the block, so the block does not hide the
    // ground below it.
    camera->transform().position({0, 6, -6});
    camera->transform().rotation(Quaternion::Euler(45, 0, 0));
    AddShape(h, "Ground", PrimitiveType::Plane, Color::white(), {0, 0, 0});
    // A thin slab 2 units above the ground. With the light straight down its shadow lies directly
    // beneath it, around the origin, and the point at x = 2.5 stays lit.
    AddShape(h, "Block", PrimitiveType::Cube, Color::white(), {0, 2, 0}, {1, 0.2f, 1});
    // Screen points count pixels from the bottom left, as At() does, so they can be used as sample
    // positions directly.
    Vector3 under = camera->WorldToScreenPoint({0, 0, 0.0f});
    Vector3 beside = camera->WorldToScreenPoint({2.5f, 0, 0});
    QualitySettings::shadows(ShadowQuality::All);
    Frame();
    Rgb shaded = At(static_cast<int>(under.x), static_cast<int>(under.y));
    Rgb lit = At(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_LT(shaded.r + 80, lit.r) << "the block's shadow darkens the ground under it";
    QualitySettings::shadows(ShadowQuality::Disable);
    Frame();
    Rgb unshaded = At(static_cast<int>(under.x), static_cast<int>(under.y));
    // With shadows off, both points get the same light on the same white ground, so they must
    // match. This shows the earlier difference came from the shadow and not from the angle or
    // position.
    EXPECT_TRUE(Near(unshaded, lit, 12));
}

TEST_F(WindowRenderTest, ColourCorrectionAppliesWhileEnabled) {
    camera->backgroundColor = Color(1, 0, 0, 1);
    auto* grade = camera->gameObject().AddComponent<ColorCorrectionCurves>();
    grade->saturation = 0;
    Frame();
    Rgb grey = At(width / 2, height / 2);
    // Without saturation, pure red turns into a grey of its own brightness: 76 of 255, about 0.3.
    // Equal channels show that no colour is left.
    EXPECT_TRUE(Near(grey, {76, 76, 76}, 6)) << grey.r << "," << grey.g << "," << grey.b;
    // Only the component is switched off; saturation stays 0, so the return of pure red shows that
    // a disabled effect is skipped.
    grade->enabled(false);
    Frame();
    EXPECT_TRUE(Near(At(width / 2, height / 2), {255, 0, 0}, 4));
}

TEST_F(WindowRenderTest, CameraRendersIntoATextureThatReadsBack) {
    // Unlit shading gives the material's colour unchanged, which is what allows the exact
    // comparison of the centre pixel below.
    AddShape(h, "Ball", PrimitiveType::Sphere, Color(1, 1, 0, 1), {0, 0, 0}, {3, 3, 3})->sharedMaterial()->shader = "Unlit";
    auto target = RenderTexture::GetTemporary(64, 64, 24);
    camera->targetTexture = target;
    // Draws at once into the target, without a window frame. The target is then taken off the
    // camera so that later rendering would go to the window again.
    camera->Render();
    camera->targetTexture = nullptr;
    // ReadPixels copies from the active render texture, so target must be active before the read.
    // It is reset afterwards so that the texture does not stay the current one.
    RenderTexture::active(target);
    Texture2D picture(64, 64);
    picture.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    picture.Apply();
    RenderTexture::active(nullptr);
    Color centre = picture.GetPixel(32, 32), corner = picture.GetPixel(1, 1);
    EXPECT_EQ(centre, Color(1, 1, 0, 1)) << "the ball covers the centre";
    EXPECT_NEAR(corner.b, 1.0f, 0.02f) << "the background shows in the corner";
}

}  // namespace
}  // namespace eng
