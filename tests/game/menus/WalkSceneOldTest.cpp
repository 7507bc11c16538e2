// The older walk-scene layout in the furnished room: the charged jump, scratching and the laser
// line, with the real cat standing on the floor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/TouchManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

class WalkSceneOld : public ::testing::Test {
protected:
    // The room is loaded first because the menu looks for the cat's movement as it is added. The
    // buttons are plain objects made here, so Shown() reports on these and not on the ones in the
    // scene file.
    WalkSceneOld() {
        RegisterGameComponents();
        h.LoadScene("InDoorScene");
        eng::GameObject* menuObject = h.Create("WalkMenu");
        eng::GameObject* bar = h.Create("JumpProgress");
        bar->AddComponent<eng::RectTransform>();
        eng::Image* fill = bar->AddComponent<eng::Image>();
        fill->fillAmount(0);
        for (const char* name : {"ButtonJump", "ButtonScratch", "ButtonAgent", "ButtonExitAgent", "LaserLine"})
            buttons[name] = h.Create(name);
        buttons["ButtonScratch"]->SetActive(false);
        buttons["ButtonExitAgent"]->SetActive(false);
        buttons["LaserLine"]->SetActive(false);
        // The references below are filled in only after the component has been added, but before
        // the first step. The cat, read at the end without any step between, must therefore have
        // been found during the adding itself.
        menu = menuObject->AddComponent<UIWalkSceneOld>();
        menu->JumpProgress = fill;
        menu->ButtonJump = buttons["ButtonJump"];
        menu->ButtonScratch = buttons["ButtonScratch"];
        menu->ButtonAgent = buttons["ButtonAgent"];
        menu->ButtonExitAgent = buttons["ButtonExitAgent"];
        menu->LaserLine = buttons["LaserLine"];
        cat = menu->MoveControl.get();
    }
    // Waits for the landing, runs a little longer and asks again, so that a cat which touched the
    // floor and left it does not pass as standing. The jump tests need this because a press in the
    // air does not charge.
    void StandOnTheFloor() {
        ASSERT_NE(cat, nullptr) << "the menu finds the cat's movement";
        ASSERT_TRUE(h.RunUntil([&] { return cat->IsCanJump(); }, 5)) << "the cat lands on the floor";
        h.RunFor(0.3f);
        ASSERT_TRUE(cat->IsCanJump());
    }
    bool Shown(const char* name) { return buttons[name]->activeSelf(); }

    eng::test::GameHarness h;
    UIWalkSceneOld* menu = nullptr;
    PlayerMove* cat = nullptr;
    std::map<std::string, eng::GameObject*> buttons;
};

TEST_F(WalkSceneOld, ReleasingBeforeTheFirstStepStillJumpsWithStrengthOneTenth) {
    StandOnTheFloor();
    // No frame runs between press and release, so only the starting charge of 0.1 counts: a jump
    // velocity of 10 would give a jump of 1.
    menu->JumpPress(true);
    EXPECT_EQ(menu->Charge(), 0.1f);
    EXPECT_TRUE(menu->IsCharging());
    menu->JumpPress(false);
    EXPECT_TRUE(cat->IsJump);
    EXPECT_EQ(cat->velocityCurrent, cat->jumpVelocity * 0.1f);
    EXPECT_EQ(menu->Charge(), 0);
    EXPECT_FALSE(menu->IsCharging());
    // A charging step still waiting after the release would raise the charge again during these
    // frames.
    h.Step(3);
    EXPECT_EQ(menu->Charge(), 0) << "no step is left running";
}

TEST_F(WalkSceneOld, OneFrameOfHoldingAddsItsSteps) {
    StandOnTheFloor();
    menu->JumpPress(true);
    h.Step();
    // Read before the release, which puts the charge back to 0.
    const float charge = menu->Charge();
    EXPECT_GT(charge, 0.1f);
    menu->JumpPress(false);
    EXPECT_FLOAT_EQ(cat->velocityCurrent, cat->jumpVelocity * charge);
}

TEST_F(WalkSceneOld, HoldingTheButtonChargesUpToExactlyOneAndJumpsByItself) {
    StandOnTheFloor();
    menu->JumpPress(true);
    float last = menu->Charge();
    int frames = 0;
    // The limit of 600 frames turns a charge that never fills up into a failure at the check below
    // instead of an endless loop.
    while (menu->IsCharging() && frames < 600) {
        h.Step();
        ++frames;
        // Asked again after the step, because the frame that fills the charge also jumps and
        // resets it to 0; the growth check would fail on that last frame.
        if (menu->IsCharging()) {
            EXPECT_GT(menu->Charge(), last) << "the charge grows every frame";
            EXPECT_LT(menu->Charge(), 1.0f);
            last = menu->Charge();
        }
    }
    ASSERT_FALSE(menu->IsCharging()) << "a full charge releases the jump by itself";
    EXPECT_TRUE(cat->IsJump);
    // Compared exactly, since the last step must stop at 1 and not overshoot: a sum of, say, 1.05
    // would make the jump too strong.
    EXPECT_EQ(cat->velocityCurrent, cat->jumpVelocity * 1.0f) << "strength exactly 1";
    EXPECT_EQ(menu->Charge(), 0);
    const float velocity = cat->velocityCurrent;
    // The finger is still down when the cat jumps by itself, so a release always follows; it must
    // not start a second jump.
    menu->JumpPress(false);
    EXPECT_EQ(cat->velocityCurrent, velocity) << "the late release does nothing more";
}

TEST_F(WalkSceneOld, PressingInTheAirOnlyClicksAndItsReleaseDoesNothing) {
    StandOnTheFloor();
    menu->JumpPress(true);
    menu->JumpPress(false);
    ASSERT_TRUE(cat->IsJump);
    // Gives the cat a few frames to leave the floor, so the next press happens in the air.
    h.Step(3);
    menu->JumpPress(true);
    EXPECT_FALSE(menu->IsCharging());
    EXPECT_EQ(menu->Charge(), 0);
    const float velocity = cat->velocityCurrent;
    menu->JumpPress(false);
    EXPECT_EQ(cat->velocityCurrent, velocity);
}

TEST_F(WalkSceneOld, ScratchingPutsTheControlsAwayForFiveSeconds) {
    StandOnTheFloor();
    // Stands in for the cat reaching the scratching post, which is what offers the button.
    menu->ScratchingState(true);
    EXPECT_TRUE(Shown("ButtonScratch"));
    menu->ScratchingClick();
    EXPECT_FALSE(eng::TouchManager::ControlsEnabled());
    EXPECT_FALSE(Shown("ButtonJump"));
    EXPECT_FALSE(Shown("ButtonScratch"));
    EXPECT_FALSE(Shown("ButtonAgent"));
    EXPECT_TRUE(cat->playerAnimator->GetBool("Scratch"));
    // The two runs bracket the five seconds, at 4.8 and 5.2, so that rounding to whole frames
    // cannot upset either check.
    h.RunFor(4.8f);
    EXPECT_FALSE(eng::TouchManager::ControlsEnabled());
    h.RunFor(0.4f);
    EXPECT_TRUE(eng::TouchManager::ControlsEnabled());
    EXPECT_TRUE(Shown("ButtonJump"));
    EXPECT_TRUE(Shown("ButtonAgent"));
    EXPECT_FALSE(Shown("ButtonScratch")) << "until the cat is at the post again";
    EXPECT_FALSE(cat->playerAnimator->GetBool("Scratch"));
}

TEST_F(WalkSceneOld, TheLaserLineHandsTheCatToNavigationAndBack) {
    // One step lets the menu start before it is used, so its start cannot undo the laser mode
    // afterwards.
    h.Step();
    menu->StartLaserLine();
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Agent);
    EXPECT_FALSE(eng::TouchManager::ControlsEnabled());
    EXPECT_TRUE(Shown("LaserLine"));
    EXPECT_TRUE(Shown("ButtonExitAgent"));
    EXPECT_FALSE(Shown("ButtonJump"));
    EXPECT_FALSE(Shown("ButtonAgent"));
    menu->EndLaserLine();
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
    EXPECT_TRUE(eng::TouchManager::ControlsEnabled());
    EXPECT_FALSE(Shown("LaserLine"));
    EXPECT_FALSE(Shown("ButtonExitAgent"));
    EXPECT_TRUE(Shown("ButtonJump"));
    EXPECT_TRUE(Shown("ButtonAgent"));
}

TEST_F(WalkSceneOld, LeavingInLaserModeGivesTheNextSceneTheStickAndItsControls) {
    h.Step();
    menu->StartLaserLine();
    menu->BackToMain();
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
    // The stick has the cat again, but the controls stay off while the scene changes.
    EXPECT_FALSE(eng::TouchManager::ControlsEnabled());
    ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 5));
    // Loads the room afresh, because the switch is still off from leaving it and only the scene's
    // own start can turn it on.
    h.LoadScene("InDoorScene");
    h.Step();
    EXPECT_TRUE(eng::TouchManager::ControlsEnabled()) << "the walk scene's controls are back";
}

}  // namespace
}  // namespace cat::test
