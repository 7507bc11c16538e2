/*
 * Feeds raw mouse, touch, key and virtual-control events into InputService and checks what game
 * code then sees through Input and InputManager. Events are queued when they are sent and show up
 * at the next app.Step(), so each test sends events, steps one frame and reads the static state.
 * Press and release flags last a single frame, which is why several tests step again just to see
 * them clear. Each test gets its own App from the fixture, configured not to open a store.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputService.h"
#include "engine/scene/App.h"

namespace eng {
namespace {

class InputServiceTest : public ::testing::Test {
protected:
    InputServiceTest() : app(MakeConfig()), input(app.Service<InputService>()) {}
    static AppConfig MakeConfig() {
        AppConfig c;
        c.openStore = false;
        return c;
    }
    // Must stay declared before input: members are initialised in declaration order, and the
    // reference is fetched from app's services.
    App app;
    InputService& input;
};

TEST_F(InputServiceTest, MousePressIsTouchZeroThroughItsWholeLife) {
    input.MouseButtonDown(0, {100, 50});
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));

    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    // The touch delta is the new position less the old one: 110 - 100 = 10 and 40 - 50 = -10.
    input.MouseMove({110, 40});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));

    input.MouseButtonUp(0, {110, 40});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An ended touch is still listed during the frame that reports its end, and is gone one step
    // later.
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputServiceTest, PressAndReleaseWithinOneFrameAreSeenOnTwoFrames) {
    // All four events arrive before the first step, but a press and its release may not share a
    // frame. Step one takes the touch down and stops at the touch up; step two takes the touch up
    // and the key down; step three takes the key up. Events keep their order, so the key waits
    // even though it has nothing to do with the finger.
    input.TouchDown(0, {5, 5});
    input.TouchUp(0, {5, 5});
    input.KeyDown(KeyCode::Space);
    input.KeyUp(KeyCode::Space);
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // queued behind the finger's release
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputServiceTest, SecondFingerKeepsItsIdAndDoesNotDriveTheMouse) {
    input.TouchDown(0, {1, 1});
    input.TouchDown(1, {200, 200});
    app.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));
    // A cancelled finger follows the same rule as a lifted one: listed for one frame with its
    // final phase, then dropped, leaving finger 0.
    input.TouchCancel(1);
    app.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    app.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began);  // out of range: a default touch
}

TEST_F(InputServiceTest, KeyboardAndVirtualControlsFeedTheStickAndButtons) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 stick;
    };
    // Two keys for the same direction do not add up (W with Up gives 1, not 2), opposite keys
    // cancel out, and a diagonal is scaled to length 1, so S with D gives about (0.707, -0.707).
    const Case cases[] = {
        {{KeyCode::RightArrow}, {1, 0}},
        {{KeyCode::A}, {-1, 0}},
        {{KeyCode::W, KeyCode::UpArrow}, {0, 1}},
        {{KeyCode::S, KeyCode::D}, Vector2(1, -1).normalized()},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.keys) input.KeyDown(k);
        app.Step();
        EXPECT_EQ(InputManager::ActiveDevice().LeftStick.Value(), c.stick);
        // Releasing the keys and stepping brings the stick back to centre, so no case leaks into
        // the next.
        for (KeyCode k : c.keys) input.KeyUp(k);
        app.Step();
        EXPECT_TRUE(InputManager::ActiveDevice().LeftStick.IsCentred());
    }

    // Half deflection is passed on as it is, not stretched to full length. Key J and virtual
    // button 3 between them press Action2 and Action3.
    input.SetVirtualStick({0, 0.5f});
    input.KeyDown(KeyCode::J);
    input.SetVirtualButton(3, true);
    app.Step();
    // Held by reference, so the checks after the next step read the updated device.
    const InputDevice& device = InputManager::ActiveDevice();
    EXPECT_FLOAT_EQ(device.LeftStick.Y, 0.5f);
    EXPECT_FALSE(device.Action1.IsPressed);
    EXPECT_TRUE(device.Action2.WasPressed);
    EXPECT_TRUE(device.Action3.WasPressed);
    app.Step();
    EXPECT_TRUE(device.Action2.IsPressed);
    EXPECT_FALSE(device.Action2.WasPressed);
    EXPECT_FALSE(device.Action(4).IsPressed);
}

TEST_F(InputServiceTest, HorizontalAxisEasesInAndSnapsOnReversal) {
    input.KeyDown(KeyCode::RightArrow);
    // The axis moves by 3 per second: 0.1 s gives 0.3, and another 0.25 s would give 1.05, which
    // is capped at 1. The raw axis is at 1 from the first frame.
    app.Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    app.Step(0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    input.KeyUp(KeyCode::RightArrow);
    input.KeyDown(KeyCode::LeftArrow);
    // On reversal the axis restarts from zero, giving -0.3 after 0.1 s. Easing back from 1 would
    // have given 0.7.
    app.Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputServiceTest, PauseLetsGoOfEverythingHeld) {
    input.KeyDown(KeyCode::K);
    input.MouseButtonDown(0, {3, 3});
    app.Step();
    // Pausing turns held input into releases on the next step. The key reports an ordinary key up,
    // but the touch ends as Canceled rather than Ended, so a game can tell it from a real lift.
    app.SetPaused(true);
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::K));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(InputManager::ActiveDevice().Action3.IsPressed);
}

}  // namespace
}  // namespace eng
