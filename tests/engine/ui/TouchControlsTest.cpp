/*
 * Checks on-screen stick and button controls from the finger to the input device that game code
 * reads. Touches are given in canvas units, converted to pixels and sent to the input service;
 * after some steps the tests read the active device. The last test also switches the controls off
 * through the touch manager and looks at what is drawn and what blocks pointers.
 */
#include <gtest/gtest.h>

#include "engine/input/InputManager.h"
#include "engine/input/TouchManager.h"
#include "engine/ui/TouchButtonControl.h"
#include "engine/ui/TouchStickControl.h"
#include "engine/ui/UiFrameBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// A 120-unit stick left of the centre and an action-2 button right of it, on the 2-pixels-per-unit canvas.
class TouchControlsTest : public ::testing::Test, protected test::UiFixture {
protected:
    TouchControlsTest() {
        stick = Add<TouchStickControl>("Stick", {-150, -300}, {120, 120});
        button = Add<TouchButtonControl>("Jump", {150, -300}, {80, 80});
        // The number selects the device's Action2, which the tests read back.
        button->action = 2;
        h.Step();
    }
    InputService& input() { return h.app().Service<InputService>(); }
    const InputDevice& device() { return InputManager::ActiveDevice(); }

    TouchStickControl* stick = nullptr;
    TouchButtonControl* button = nullptr;
};

TEST_F(TouchControlsTest, StickFollowsItsFingerWhileAButtonIsHeldByAnother) {
    // Finger 0 lands on the stick's centre, so holding it there must not count as a deflection.
    input().TouchDown(0, Pixel({-150, -300}));
    input().TouchDown(1, Pixel({150, -300}));
    h.Step(2);
    EXPECT_TRUE(device().LeftStick.IsCentred());
    EXPECT_TRUE(device().Action2.IsPressed);

    input().TouchMove(0, Pixel({-120, -300}));  // half the radius to the right
    h.Step(2);
    // The stick is 120 units wide, so its radius is 60 and a shift of 30 reads as 0.5.
    EXPECT_NEAR(device().LeftStick.X, 0.5f, 1e-3f);
    EXPECT_NEAR(device().LeftStick.Y, 0.0f, 1e-3f);
    input().TouchMove(0, Pixel({-150, 0}));  // far above: clamped to the rim
    h.Step(2);
    // 300 units up is five times the radius; the reading stops at 1 instead of 5.
    EXPECT_NEAR(device().LeftStick.Y, 1.0f, 1e-3f);

    input().TouchUp(0, Pixel({-150, 0}));
    input().TouchUp(1, Pixel({150, -300}));
    h.Step(3);
    EXPECT_TRUE(device().LeftStick.IsCentred());
    EXPECT_FALSE(device().Action2.IsPressed);
}

TEST_F(TouchControlsTest, AFingerThatStartsElsewhereDoesNotGrabTheStick) {
    input().TouchDown(0, Pixel({0, 0}));
    h.Step();
    // The finger arrives on the stick's centre, but its touch began at the canvas centre, outside
    // the stick, so it must not take hold.
    input().TouchMove(0, Pixel({-150, -300}));
    h.Step(2);
    EXPECT_FALSE(stick->held());
    EXPECT_TRUE(device().LeftStick.IsCentred());
}

TEST_F(TouchControlsTest, DisabledControlsLetGoVanishAndPassTouchesThrough) {
    // 20 units off the centre, so the stick is deflected and a later centred reading shows that it
    // let go.
    input().TouchDown(0, Pixel({-130, -300}));
    h.Step(2);
    EXPECT_FALSE(device().LeftStick.IsCentred());
    size_t drawn = UiFrameBuilder::Build().triangleCount();
    EXPECT_GT(drawn, 0u);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));

    // The finger is never lifted, so the stick can only be released by the switch itself.
    TouchManager::ControlsEnabled(false);
    h.Step(2);
    EXPECT_TRUE(device().LeftStick.IsCentred());
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(UiFrameBuilder::Build().triangleCount(), 0u);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));

    TouchManager::ControlsEnabled(true);
    EXPECT_TRUE(TouchManager::ControlsEnabled());
}

}  // namespace
}  // namespace eng
