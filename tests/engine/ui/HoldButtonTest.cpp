// A control held down: its press calls run when a finger goes down on it and its release calls
// when that finger comes up, wherever; a press beside it or on a disabled control does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiActions.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// Records both ends of a hold in one list, so the tests can check the order and number of calls
// together.
struct ChargeProbe : Behaviour {
    PAW_COMPONENT(ChargeProbe)
    std::vector<std::string> calls;
    // One method serves both calls; the true or false written in the call string decides which
    // word is logged.
    void Hold(bool down) { calls.push_back(down ? "down" : "up"); }
};

class HoldButtonTest : public ::testing::Test, protected test::UiFixture {
protected:
    HoldButtonTest() {
        UiActions::Register<ChargeProbe>("Hold", &ChargeProbe::Hold);
        // The object's name has to match the part before the colon in the call strings below.
        probe = h.Create("Menu")->AddComponent<ChargeProbe>();
        button = Add<Image>("Jump", {0, 0})->gameObject().AddComponent<HoldButton>();
        button->onPressCalls = {"Menu:ChargeProbe.Hold(true)"};
        button->onReleaseCalls = {"Menu:ChargeProbe.Hold(false)"};
        h.Step();
    }
    // Takes canvas units and leaves the finger down, so a test can act during the hold before
    // calling Up.
    void Down(Vector2 units) {
        input().TouchDown(0, Pixel(units));
        h.Step();
    }
    void Up(Vector2 units) {
        input().TouchUp(0, Pixel(units));
        h.Step();
    }
    InputService& input() { return h.app().Service<InputService>(); }

    ChargeProbe* probe = nullptr;
    HoldButton* button = nullptr;
};

TEST_F(HoldButtonTest, PressAndReleaseArriveSeparatelyWhileTheFingerIsHeldBetween) {
    Down({0, 0});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(button->IsHeld());
    // Twenty steps with the finger still would expose a press call that repeats every frame.
    h.Step(20);
    EXPECT_EQ(probe->calls.size(), 1u) << "holding adds nothing";
    Up({0, 0});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button->IsHeld());
}

TEST_F(HoldButtonTest, AFingerReleasedOffTheButtonStillReleasesIt) {
    Down({0, 0});
    // The finger leaves the button before lifting, so the release happens where the button is not.
    input().TouchMove(0, Pixel({300, 300}));
    h.Step();
    Up({300, 300});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(HoldButtonTest, DisabledWhileHeldItStillReleasesWhatThePressStarted) {
    Down({0, 0});
    // Switched off between press and release; without the release call, whatever the press began
    // would never end.
    button->interactable(false);
    Up({0, 0});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(HoldButtonTest, APressBesideItOrOnADisabledButtonDoesNothing) {
    Down({200, 200});
    Up({200, 200});
    // The second press lands on the button itself, so only the disabled state can stop it.
    button->interactable(false);
    Down({0, 0});
    Up({0, 0});
    EXPECT_TRUE(probe->calls.empty());
}

}  // namespace
}  // namespace eng
