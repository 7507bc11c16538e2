/*
 * Checks buttons, toggles and the text-written calls that controls run. A test touches a control
 * in canvas units, lets the harness step, and then reads what arrived at a probe component on an
 * object named Menu. A call string has the form object:component.method(argument), so the fixture
 * registers the probe's methods and creates that object before anything fires. Listeners
 * subscribed in code are counted apart from those strings, and the tint a control gives its image
 * shows its state.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiActions.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng {
namespace {

// A component with methods that scene files wire to controls.
struct MenuProbe : Behaviour {
    PAW_COMPONENT(MenuProbe)
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Choose(std::string name) { calls.push_back("Choose " + name); }
    // The int parameter means the text between the call's parentheses has to arrive as a number:
    // "Count(7)" is logged as "Count 7".
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
};

class ControlsTest : public ::testing::Test, protected test::UiFixture {
protected:
    ControlsTest() {
        // The name given here is what a call string writes after the dot; a method not registered
        // under it is refused with a warning.
        UiActions::Register<MenuProbe>("Open", &MenuProbe::Open);
        UiActions::Register<MenuProbe>("Choose", &MenuProbe::Choose);
        UiActions::Register<MenuProbe>("Count", &MenuProbe::Count);
        // Call strings find this component through the object's name, so "Menu" must match the
        // part before the colon.
        probe = h.Create("Menu")->AddComponent<MenuProbe>();
    }
    MenuProbe* probe = nullptr;
};

TEST_F(ControlsTest, ButtonClickRunsTheDesignersCallsThenTheListeners) {
    auto* image = Add<Image>("Play", {0, 0});
    auto* button = image->gameObject().AddComponent<Button>();
    button->onClickCalls = {"Menu:MenuProbe.Open", "Menu:MenuProbe.Choose(Robot)", "Menu:MenuProbe.Count(7)"};
    int listened = 0;
    // Counts clicks independently of the probe, so the later checks can tell that a blocked tap
    // reached no listener either.
    button->onClick.Subscribe([&] { ++listened; });
    h.Step();
    Tap({0, 0});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Open", "Choose Robot", "Count 7"}));
    EXPECT_EQ(listened, 1);

    Tap({200, 200});  // beside it
    EXPECT_EQ(listened, 1);
    button->interactable(false);
    Tap({0, 0});
    EXPECT_EQ(listened, 1);
    // Switched back on so that the group added next is the sole reason the last tap fails.
    button->interactable(true);
    // The group sits on the canvas, not on the button, so this checks that the flag reaches
    // controls further down.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(listened, 1) << "a group that is not interactable disables its controls";
}

TEST_F(ControlsTest, ButtonShowsThePressedTintWhileHeld) {
    auto* image = Add<Image>("Play", {0, 0});
    auto* button = image->gameObject().AddComponent<Button>();
    h.Step();
    auto& input = h.app().Service<InputService>();
    // The touch is sent by hand because the test has to look between press and release, which a
    // whole tap would skip.
    input.TouchDown(0, Pixel({0, 0}));
    h.Step();
    EXPECT_EQ(image->stateTint, button->colors.pressedColor);
    input.TouchUp(0, Pixel({0, 0}));
    h.Step();
    EXPECT_NE(image->stateTint, button->colors.pressedColor);
    button->interactable(false);
    // No step comes before this check: the disabled tint has to be applied within the setter
    // itself.
    EXPECT_EQ(image->stateTint, button->colors.disabledColor);
}

TEST_F(ControlsTest, UnresolvableCallsWarnAndDoNothing) {
    // Drops earlier messages so that the searches below can match only warnings raised by this
    // test.
    Log::ClearCaptured();
    // Four ways to fail: an object that does not exist, a method never registered, a component
    // that Menu does not have, and text without a colon.
    EXPECT_FALSE(UiActions::Invoke("Nowhere:MenuProbe.Open"));
    EXPECT_FALSE(UiActions::Invoke("Menu:MenuProbe.Fly"));
    EXPECT_FALSE(UiActions::Invoke("Menu:Image.Open"));
    EXPECT_FALSE(UiActions::Invoke("no separator"));
    EXPECT_TRUE(Log::Contains("UI call \"Nowhere:MenuProbe.Open\": no object Nowhere", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("UI call \"Menu:MenuProbe.Fly\": MenuProbe offers no method Fly", LogLevel::Warning));
    EXPECT_TRUE(probe->calls.empty());
    // SetActive resolves although the fixture registers nothing for GameObject, so that call is
    // available without any setup here.
    EXPECT_TRUE(UiActions::Invoke("Menu:GameObject.SetActive(false)"));
    EXPECT_FALSE(probe->gameObject().activeSelf());
}

TEST_F(ControlsTest, TogglesInAGroupActAsRadioButtons) {
    auto* group = h.Create("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -120, 0 and 120 units, so the images stay apart and a tap at 0 meets
        // the middle toggle.
        auto* background = Add<Image>("T" + std::to_string(i), {static_cast<float>(i * 120 - 120), 0});
        auto* check = Add<Image>("Check", {0, 0}, {40, 40}, &background->gameObject());
        auto* toggle = background->gameObject().AddComponent<Toggle>();
        toggle->graphic = check;
        toggle->onValueChangedCalls = {"Menu:MenuProbe.Choose(" + std::to_string(i) + ")"};
        // Sets the starting state silently; a notifying setter would put extra entries ahead of
        // the ones expected after the first tap.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->group(group);
        toggles.push_back(toggle);
    }
    h.Step();
    Tap({0, 0});  // the middle one
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    // One tap changes two toggles and both report: the one being switched off runs its call first,
    // then the one tapped.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Choose 0", "Choose 1"}));
    EXPECT_EQ(toggles[0]->graphic->stateTint.a, 0.0f);
    EXPECT_EQ(toggles[1]->graphic->stateTint.a, 1.0f);
    Tap({0, 0});
    EXPECT_TRUE(toggles[1]->isOn()) << "the group does not allow switching off";
    // With this flag set, the same tap that was ignored above may leave the group with nothing
    // selected.
    group->allowSwitchOff = true;
    Tap({0, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace eng
