/*
 * Checks a camera's arithmetic and its output without a window. The fixture's fixed screen and
 * camera position let expected points be worked out by hand: world points go to viewport and
 * screen coordinates and back, and rays are tested against known targets. Later tests step the
 * harness to see which renderers count as visible, then render into a texture, read the pixels
 * back and pass them through PNG.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// An 800 x 600 screen and a 60-degree camera ten units behind the origin.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        h.platform().SetScreenSize(800, 600, 96);
        GameObject* go = h.Create("Main Camera");
        go->tag("MainCamera");
        go->transform().position({0, 0, -10});
        camera = go->AddComponent<Camera>();
    }
    test::GameHarness h;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ProjectsAndUnprojectsPoints) {
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->pixelWidth(), 800);
    EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // Half the height seen at distance 10 with a 60-degree view: 10 * tan(30) is about 5.77, which
    // must land on the top edge. Times the aspect of 4/3 it is about 7.70, the right edge at pixel
    // 800.
    float top = 10 * std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(camera->WorldToViewportPoint({0, top, 0}), {0.5f, 1.0f, 10});
    ExpectNear(camera->WorldToScreenPoint({top * 800.0f / 600.0f, 0, 0}), {800, 300, 10});
    // The third number is the distance in front of the camera in world units, not a pixel value.
    // Pixels count from the bottom left, so (800, 600) is the top right corner.
    ExpectNear(camera->ScreenToWorldPoint({400, 300, 10}), {0, 0, 0});
    ExpectNear(camera->ScreenToWorldPoint({800, 600, 10}), {top * 800.0f / 600.0f, top, 0});

    // Round trips from a turned camera.
    camera->transform().rotation(Quaternion::Euler(20, -35, 0));
    for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 8), Vector3(0, -3, 1)}) {
        Vector3 screen = camera->WorldToScreenPoint(p);
        // A point level with the camera or behind it has no place on the screen to come back from.
        if (screen.z <= 0) continue;
        ExpectNear(camera->ScreenToWorldPoint(screen), p);
    }
}

TEST_F(CameraTest, ScreenPointRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Ray centre = camera->ScreenPointToRay({400, 300, 0});
    ExpectNear(centre.origin, {0, 0, -10 + camera->nearClipPlane});
    ExpectNear(centre.direction, {0, 0, 1});
    Vector3 target(2, -1, 5);
    Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // The distance along the ray to the point nearest the target, which needs a direction of
    // length 1. That point equals the target only if the ray passes through it.
    float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
}

TEST_F(CameraTest, OrthographicCameraMapsItsSizeToTheViewport) {
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // The size is half the visible height, so 5 units up is the top edge; half the width is 5 *
    // 4/3, about 6.67.
    ExpectNear(camera->WorldToViewportPoint({0, 5, 0}), {0.5f, 1.0f, 10});
    ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {5 * 800.0f / 600.0f, 0, 0});
    Ray ray = camera->ViewportPointToRay({0, 0, 0});
    // Even from a corner the ray points straight ahead, where a perspective camera's would spread
    // outwards.
    ExpectNear(ray.direction, {0, 0, 1});
}

// Keeps the calls in order, so one repeated on every frame would show as an extra entry.
struct VisibilityProbe : Behaviour {
    PAW_COMPONENT(VisibilityProbe)
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

TEST_F(CameraTest, RenderersInFrontOfTheCameraAreVisible) {
    GameObject* cube = h.Create("Cube");
    cube->AddComponent<MeshFilter>()->primitive = PrimitiveType::Cube;
    auto* renderer = cube->AddComponent<MeshRenderer>();
    auto* probe = cube->AddComponent<VisibilityProbe>();
    h.Step(2);
    EXPECT_TRUE(renderer->isVisible());
    cube->transform().position({0, 0, -20});  // behind the camera
    h.Step(2);
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"visible", "invisible"}));
    cube->transform().position({0, 0, 0});
    // Every layer except 5. The cube is back in view, so only the mask can hide it.
    camera->cullingMask = ~(1 << 5);
    cube->layer(5);
    h.Step();
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(CameraTest, HeadlessRenderIntoATextureReadsBackTheBackground) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(1, 0, 0, 1);
    auto target = RenderTexture::GetTemporary(64, 32, 24);
    camera->targetTexture = target;
    EXPECT_EQ(camera->pixelWidth(), 64);
    camera->Render();
    // Cleared so that the capture further down sees this camera on the 800-wide screen and not in
    // the 64-wide texture.
    camera->targetTexture = nullptr;
    // ReadPixels takes its pixels from the active render texture, so the target is made active
    // first and released afterwards.
    RenderTexture::active(target);
    Texture2D picture(64, 32);
    picture.ReadPixels(Rect(0, 0, 64, 32), 0, 0);
    picture.Apply();
    RenderTexture::active(nullptr);
    EXPECT_EQ(picture.GetPixel(10, 10), Color(1, 0, 0, 1));

    std::vector<uint8_t> png = picture.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.width(), 64);
    EXPECT_EQ(decoded.GetPixel(63, 31), Color(1, 0, 0, 1));
    // Three bytes are no image: the load fails and the picture decoded before keeps its size.
    EXPECT_FALSE(decoded.LoadImage({1, 2, 3}));
    EXPECT_EQ(decoded.width(), 64);

    // The test never steps the harness, so the red centre must come from the capture without a
    // frame having been run first.
    auto screen = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 800);
    EXPECT_EQ(screen->GetPixel(400, 300), Color(1, 0, 0, 1));
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot((h.dataFolder() / "screen.png").string()));
}

}  // namespace
}  // namespace eng
