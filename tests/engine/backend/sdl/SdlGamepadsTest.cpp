// Game controllers through SDL's own virtual controller: plugged in, moved, pressed and pulled
// out, they drive the same stick and action buttons as the keyboard and the on-screen controls.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/scene/App.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputService.h"

namespace eng {
namespace {

// StickValue turns a raw signed 16-bit stick position into a vector. Each case is checked to
// within 1e-3, because dividing integers by full scale rarely gives a round number.
TEST(SdlGamepadsStick, HasADeadZoneRisesToOneAndPointsYUp) {
    struct Case {
        int16_t x, y;
        Vector2 expected;
    };
    // 6000 is about 0.18 of full scale, under the 0.2 dead zone, so it reads as zero. 16384 is
    // about half: (0.5 - 0.2) / 0.8 = 0.375, so the value climbs from 0 at the edge of the dead
    // zone instead of jumping to 0.2. The expected y has the opposite sign to the raw y.
    const Case cases[] = {
        {0, 0, {0, 0}},
        {6000, 0, {0, 0}},              // inside the dead zone
        {32767, 0, {1, 0}},
        {-32768, 0, {-1, 0}},
        {0, -32768, {0, 1}},            // SDL's y points down
        {0, 32767, {0, -1}},
        {16384, 0, {(0.5f - 0.2f) / 0.8f, 0}},  // halfway: rescaled past the dead zone
        {32767, 32767, Vector2(1, -1).normalized()},  // never longer than 1
    };
    for (const Case& c : cases) {
        Vector2 v = SdlGamepads::StickValue(c.x, c.y);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.x << ", " << c.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.x << ", " << c.y;
    }
}

// Runs SdlGamepads against an SDL virtual controller, with an App to carry the input from frame to
// frame. A test changes the virtual joystick, calls Pump() to hand the resulting events to
// gamepads, then app.Step() so that InputManager shows them.
class SdlGamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        Pump();  // controllers of the machine itself, if any
    }
    void TearDown() override {
        // m_device is -1 when nothing is plugged in or PullOut() has already detached it, so a
        // device is not detached twice. gamepads is destroyed before the subsystem is shut down,
        // while SDL can still take its calls.
        if (m_device >= 0) SDL_JoystickDetachVirtual(m_device);
        gamepads.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    static AppConfig Config() {
        AppConfig c;
        c.openStore = false;
        return c;
    }
    void Pump() {
        // Values set on a virtual joystick only take effect at SDL's next update, which also
        // queues their events. Without this call the loop below would find no change to pass on.
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) gamepads->Handle(e);
    }
    void PlugIn() {
        // Giving the device as many axes and buttons as the controller enums have lets the tests
        // use SDL_CONTROLLER_AXIS_ and SDL_CONTROLLER_BUTTON_ values directly as indices.
        m_device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(m_device, 0) << SDL_GetError();
        Pump();
        // SDL finds a joystick by instance id only once it has been opened, so this must follow
        // the Pump() that lets gamepads react to the new device.
        m_joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(m_device));
        ASSERT_NE(m_joystick, nullptr);
    }
    void PullOut() {
        SDL_JoystickDetachVirtual(m_device);
        m_device = -1;
        Pump();
    }

    // Order matters: input refers to a service of app, and gamepads is built on input, so app is
    // constructed first and destroyed last.
    App app{Config()};
    InputService& input = app.Service<InputService>();
    std::unique_ptr<SdlGamepads> gamepads = std::make_unique<SdlGamepads>(input);
    int m_device = -1;
    SDL_Joystick* m_joystick = nullptr;
};

TEST_F(SdlGamepadsTest, APluggedInControllerDrivesTheStickAndButtonsUntilItIsPulledOut) {
    // The machine may have controllers of its own, so the test compares with this count and not
    // with 0 and 1.
    const int before = gamepads->connected();
    PlugIn();
    EXPECT_EQ(gamepads->connected(), before + 1);

    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualButton(m_joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(m_joystick, SDL_CONTROLLER_BUTTON_X, 1);
    Pump();
    app.Step();
    const InputDevice& d = InputManager::ActiveDevice();
    EXPECT_NEAR(d.LeftStick.Y, 1.0f, 1e-3f);
    EXPECT_TRUE(d.Action1.WasPressed);
    EXPECT_FALSE(d.Action2.IsPressed);
    EXPECT_TRUE(d.Action3.IsPressed);

    SDL_JoystickSetVirtualAxis(m_joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualButton(m_joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // Only A is let go. X and the d-pad stay held, so that pulling the controller out below has a
    // button and a direction to release.
    SDL_JoystickSetVirtualButton(m_joystick, SDL_CONTROLLER_BUTTON_A, 0);
    Pump();
    app.Step();
    EXPECT_NEAR(d.LeftStick.X, -1.0f, 1e-3f) << "the d-pad steers too";
    EXPECT_NEAR(d.LeftStick.Y, 0.0f, 1e-3f);
    EXPECT_TRUE(d.Action1.WasReleased);

    PullOut();
    app.Step();
    EXPECT_EQ(gamepads->connected(), before);
    EXPECT_TRUE(d.LeftStick.IsCentred()) << "a controller that goes lets go";
    EXPECT_FALSE(d.Action3.IsPressed);
}

TEST_F(SdlGamepadsTest, WhatIsStillHeldAfterAPauseIsReportedAgain) {
    PlugIn();
    SDL_JoystickSetVirtualButton(m_joystick, SDL_CONTROLLER_BUTTON_B, 1);
    Pump();
    app.Step();
    ASSERT_TRUE(InputManager::ActiveDevice().Action2.IsPressed);
    app.SetPaused(true);
    app.Step();
    EXPECT_FALSE(InputManager::ActiveDevice().Action2.IsPressed);
    app.SetPaused(false);
    // B stayed down through the pause, so SDL has no change to report and pumping events would
    // bring nothing. Resync() has to send the held state again.
    gamepads->Resync();
    app.Step();
    EXPECT_TRUE(InputManager::ActiveDevice().Action2.IsPressed);
}

}  // namespace
}  // namespace eng
