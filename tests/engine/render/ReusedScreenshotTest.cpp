#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/ReusedScreenshot.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Headless, on a small screen: the screen is the main camera's plain background.
class ReusedScreenshotTest : public ::testing::Test {
protected:
    ReusedScreenshotTest() {
        h.platform().SetScreenSize(40, 30, 96);
        GameObject* go = h.Create("Main Camera");
        go->tag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color(1, 0, 0, 0.5f);
    }
    test::GameHarness h;
    Camera* camera = nullptr;
};

TEST_F(ReusedScreenshotTest, CapturesGoIntoOnePictureThatShowsTheScreenEachTime) {
    ReusedScreenshot shots;
    auto first = shots.Capture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(first->height(), 30);
    EXPECT_EQ(first->GetPixel(39, 29), Color(1, 0, 0, 1)) << "opaque, as the screen is";
    Texture2D* picture = first.get();
    first.reset();

    auto same = shots.Capture();
    EXPECT_EQ(same.get(), picture) << "nothing changed: the same picture, untouched";
    same.reset();

    struct Case {
        const char* change;
        std::function<void(Texture2D&)> apply;
        Color expected;
        int width;
    } cases[] = {
        {"the background", [&](Texture2D&) { camera->backgroundColor = Color(0, 0, 1, 1); }, Color(0, 0, 1, 1), 40},
        {"a pixel drawn into the picture", [](Texture2D& p) { p.SetPixel(5, 5, Color(0, 1, 0, 1)); p.Apply(); },
         Color(0, 0, 1, 1), 40},
        {"the screen's size", [&](Texture2D&) { h.platform().SetScreenSize(64, 30, 96); }, Color(0, 0, 1, 1), 64},
    };
    for (const Case& c : cases) {
        auto before = shots.Capture();
        c.apply(*before);
        before.reset();
        auto after = shots.Capture();
        ASSERT_NE(after, nullptr) << c.change;
        EXPECT_EQ(after.get(), picture) << c.change << ": still the one picture";
        EXPECT_EQ(after->width(), c.width) << c.change;
        EXPECT_EQ(after->GetPixel(5, 5), c.expected) << c.change;
        EXPECT_EQ(after->GetPixel(after->width() - 1, 29), c.expected) << c.change;
    }
}

TEST_F(ReusedScreenshotTest, APictureSomeoneKeepsIsNeverChangedByTheNextCapture) {
    ReusedScreenshot shots;
    auto kept = shots.Capture();
    ASSERT_NE(kept, nullptr);
    camera->backgroundColor = Color(0, 1, 0, 1);
    auto next = shots.Capture();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next.get(), kept.get());
    EXPECT_EQ(kept->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(next->GetPixel(0, 0), Color(0, 1, 0, 1));
}

TEST_F(ReusedScreenshotTest, NoScreenGivesNoPicture) {
    ReusedScreenshot shots;
    h.platform().SetScreenSize(0, 0, 96);
    EXPECT_EQ(shots.Capture(), nullptr);
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(), nullptr);
}

}  // namespace
}  // namespace eng
