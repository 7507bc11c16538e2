/*
 * Checks the components that adjust the game to its device: the quality level, the canvas match
 * and the frame counter. Each test builds the objects a component works on, adds the component,
 * steps the headless game and reads back what changed. Quality results land in static engine
 * settings and in the camera's effects. Settings that a level does not touch keep their earlier
 * value, so the order of levels within a test matters.
 */
#include "engine/core/NumberText.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GuiRecorder.h"
#include "game/startup/QualitySet.h"
#include "game/startup/ShowFPS.h"
#include "game/startup/UIResolution.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

using eng::QualitySettings;
using test::StartupFixture;

// The main camera and its three effects are built in the constructor, so they already exist when a
// test adds a QualitySet and steps the first frame. The pointers are kept to read which effects a
// level leaves enabled.
class QualitySetTest : public StartupFixture {
protected:
    QualitySetTest() {
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->AddComponent<eng::Camera>();
        bloom = cam->AddComponent<eng::Bloom>();
        anti = cam->AddComponent<eng::Antialiasing>();
        grade = cam->AddComponent<eng::ColorCorrectionCurves>();
    }
    eng::Bloom* bloom;
    eng::Antialiasing* anti;
    eng::ColorCorrectionCurves* grade;
};

// Runs level 3 first and level 1 second on purpose: the shadow resolution still reads High at the
// end only because level 3 set it and level 1 does not write it.
TEST_F(QualitySetTest, DeviceGraphicsPicksHighOrLowQuality) {
    eng::GameObject::Create("q")->AddComponent<QualitySet>();
    h.Step();
    EXPECT_EQ(QualitySettings::shadows(), eng::ShadowQuality::All);
    EXPECT_EQ(QualitySettings::shadowResolution(), eng::ShadowResolution::High);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.7f);
    EXPECT_TRUE(bloom->enabled() && anti->enabled() && grade->enabled());
    EXPECT_EQ(eng::Application::targetFrameRate(), 60);

    // The device string is replaced before the second component exists, so that component's first
    // frame already chooses by the new device.
    h.platform().graphicsDeviceVersion = "OpenGL ES 2.0 V@415.0";
    eng::GameObject::Create("q2")->AddComponent<QualitySet>();
    h.Step();
    EXPECT_EQ(QualitySettings::shadows(), eng::ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::shadowResolution(), eng::ShadowResolution::High) << "level 1 leaves it";
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.5f);
    EXPECT_FALSE(bloom->enabled() || anti->enabled() || grade->enabled());
    EXPECT_EQ(eng::Application::targetFrameRate(), 30);
}

TEST(QualityLevelFor, SoftwareRenderersAndOpenGlEs2GetTheLowLevel) {
    struct Case {
        const char* device;
        int level;
    };
    // The software renderers are recognised by their own names, not by "LLVM": the radeonsi row
    // also contains "LLVM 15.0.6" and must still get level 3. Likewise "OpenGL ES 2.0" is low
    // while desktop "OpenGL 4.6" is high.
    const Case cases[] = {
        {"OpenGL 4.5 (Core Profile) Mesa 22.3.6 [llvmpipe (LLVM 15.0.6, 256 bits)]", 1},
        {"OpenGL 3.3 (Core Profile) Mesa 22.3.6 [softpipe]", 1},
        {"OpenGL 2.1 [Software Rasterizer]", 1},
        {"OpenGL ES 2.0 V@415.0", 1},
        {"OpenGL 4.6.0 NVIDIA 525.147.05 [NVIDIA GeForce RTX 3060/PCIe/SSE2]", 3},
        {"OpenGL 4.6 (Core Profile) Mesa 22.3.6 [AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)]", 3},
        {"", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(QualitySet::LevelFor(c.device), c.level) << c.device;
}

TEST_F(QualitySetTest, MediumLevelAndUnknownLevels) {
    auto* q = eng::GameObject::Create("q")->AddComponent<QualitySet>();
    // Lets the component make its own choice, level 3, before the test overrides it. That choice
    // also supplies the LOD bias of 0.7 that level 2 is then shown to leave alone.
    h.Step();
    q->SetQuality(2);
    EXPECT_EQ(QualitySettings::shadowResolution(), eng::ShadowResolution::Low);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.7f) << "unchanged from level 3";
    EXPECT_FALSE(bloom->enabled() || anti->enabled());
    EXPECT_TRUE(grade->enabled());
    EXPECT_EQ(eng::Application::targetFrameRate(), 45);
    // There is no level 7, so the request must change nothing and the 45 frames a second of level
    // 2 remain.
    q->SetQuality(7);
    EXPECT_EQ(eng::Application::targetFrameRate(), 45);
}

// The camera carries none of the three effects. Reaching the target of 60 shows that level 3 is
// applied to its end although there is nothing to switch on.
TEST_F(StartupFixture, QualityWithoutOptionalEffectsSkipsThem) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::GameObject::Create("q")->AddComponent<QualitySet>();
    h.Step();
    EXPECT_EQ(eng::Application::targetFrameRate(), 60);
}

TEST_F(StartupFixture, CanvasMatchFollowsTheAspectRatio) {
    struct Case {
        int width, height;
        float match, expected;
    };
    // The limit is height / width = 1.5. Below it the match goes to 1, from 1.5 upwards to 0,
    // except that a value already close to 0 is kept: 1920 / 1080 = 1.78 leaves 0.05 as it is but
    // turns 0.5 into 0.
    const Case cases[] = {
        {1200, 1600, 0, 1},      // 1.33: match height
        {1200, 1600, 1, 1},      // already there
        {1000, 1500, 1, 0},      // exactly 1.5: match width
        {1080, 1920, 0.05f, 0.05f},  // tall and already near width: left alone
        {1080, 1920, 0.5f, 0},
    };
    for (const Case& c : cases) {
        // The screen size and the starting match are set before the component's first frame.
        // Canvases of earlier rows stay in the scene, so each row checks just the scaler it made
        // itself.
        h.platform().SetScreenSize(c.width, c.height, 320);
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
        scaler->matchWidthOrHeight = c.match;
        canvas->AddComponent<UIResolution>();
        h.Step();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.expected) << c.width << "x" << c.height << " from " << c.match;
    }
}

TEST_F(StartupFixture, FrameCounterShowsRealFramesPerSecondInRed) {
    auto* fps = eng::GameObject::Create("FPS")->AddComponent<ShowFPS>();
    // Long enough to complete one half-second count but not a second one. That count holds 30
    // frames plus the starting one, and 31 / 0.5 = 62.
    h.RunFor(0.6f);
    // The count includes the frame it started on, so the first half-second reads a little high.
    EXPECT_NEAR(fps->f_Fps, 62, 0.1);
    auto& commands = h.app().Service<eng::GuiRecorder>().commands;
    // Some 36 frames have run by now, so a single command also shows that labels do not pile up
    // from frame to frame.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].text, "FPS:" + eng::NumberText::Fixed(fps->f_Fps, 2));
    EXPECT_EQ(commands[0].fontSize, 40);
    EXPECT_FLOAT_EQ(commands[0].color.r, 1);
    EXPECT_FLOAT_EQ(commands[0].color.g, 0);
    EXPECT_FLOAT_EQ(commands[0].rect.x, 30);
    EXPECT_FLOAT_EQ(commands[0].rect.y, 60);
    // Rounding has to carry through the decimals into the whole part instead of cutting off at
    // 59.99.
    EXPECT_EQ(eng::NumberText::Fixed(59.999, 2), "60.00");
}

}  // namespace
}  // namespace cat
