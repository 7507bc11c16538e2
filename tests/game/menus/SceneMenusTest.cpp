// The menus of the three cat scenes as the scene files wire them: every button leads where it
// should, the walk scene's layout follows its build setting, and a mini-game that has not
// joined the game yet leads to a scene that says so and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/TouchManager.h"
#include "engine/io/BuildSettings.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/MiniGamePending.h"
#include "game/menus/PanelFit.h"
#include "game/menus/ShowNativeApp.h"
#include "game/menus/UICourtyard.h"
#include "game/menus/UIMore.h"
#include "game/menus/UIOutDoor.h"
#include "game/menus/UIWalkScene.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/startup/FadeIn.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

class SceneMenus : public ::testing::Test {
protected:
    // The harness member is built before this body runs, and the components are registered before
    // any test loads a scene that uses them.
    SceneMenus() { RegisterGameComponents(); }

    void Click(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->GetComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    void Arrive(const std::string& scene) {
        ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == scene; }, 5)) << "still in " << h.activeSceneName();
        h.Step(2);
    }
    // No warning about the scenes and their wiring; with the build's settings nothing is
    // downloaded, so nothing may warn about a download either.
    void NoWarnings() {
        for (const auto& entry : eng::Log::Captured()) EXPECT_LT(entry.level, eng::LogLevel::Warning) << entry.text;
    }

    eng::test::GameHarness h;
};

TEST_F(SceneMenus, TheMainMenuIsWiredToItsPanelsTheCatAndTheVoicePanel) {
    h.LoadScene("MainScene");
    h.Step(2);
    UIOutDoor* menu = UIOutDoor::instance.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->playerSet) << "found in the scene";
    EXPECT_TRUE(menu->MixerSet);
    // The loop holds the addresses of the menu's references, so a panel missing from the scene
    // file stops the test at the first check instead of being dereferenced.
    for (auto* panel : {&menu->MoreAppPanel, &menu->RatePanel, &menu->ExitPanel, &menu->DownLoadPanel,
                        &menu->ExitActionPanel}) {
        ASSERT_TRUE(*panel);
        EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name();
    }
    ASSERT_TRUE(menu->MainPanel);
    EXPECT_TRUE(menu->MainPanel->activeSelf());
    ASSERT_TRUE(menu->WalkAnimator);
    EXPECT_TRUE(menu->WalkAnimator->enabled()) << "the walk button pulses on a fresh install";
    NoWarnings();
}

TEST_F(SceneMenus, TheActionButtonsPlayTheCatsActionsThroughTheMenu) {
    h.LoadScene("MainScene");
    h.Step(2);
    PlayerAniController* cat = UIOutDoor::instance->playerSet.get();
    ASSERT_NE(cat, nullptr);
    h.RunFor(3);  // the cat's entry
    Click("ActionCanvas/SafeArea/Actions/Action3");
    EXPECT_EQ(cat->actionName, "3");
    NoWarnings();
}

TEST_F(SceneMenus, WalkGoOutAndBackBetweenTheThreeScenes) {
    h.LoadScene("MainScene");
    h.Step(2);
    Click("MenuCanvas/MainPanel/SafeArea/LeftColumn/WalkButton");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("HaveEnterWalk"), 1);
    Arrive("InDoorScene");
    ASSERT_TRUE(UIWalkSceneOld::Instance) << "the older layout is the build's choice";
    EXPECT_FALSE(UIWalkScene::Instance);
    EXPECT_TRUE(UIWalkSceneOld::Instance->MoveControl);
    EXPECT_TRUE(eng::TouchManager::ControlsEnabled());

    Click("WalkMenus/WalkMenuOld/SafeArea/GoOut");
    EXPECT_FALSE(eng::TouchManager::ControlsEnabled()) << "put away while the scene changes";
    Arrive("OutScene");
    ASSERT_TRUE(UICourtyard::Instance);
    EXPECT_TRUE(UICourtyard::Instance->MoveControl) << "found for the jump button";
    EXPECT_TRUE(eng::TouchManager::ControlsEnabled());

    Click("CourtyardMenu/SafeArea/Indoors");
    Arrive("InDoorScene");
    Click("WalkMenus/WalkMenuOld/SafeArea/Back");
    Arrive("MainScene");
    EXPECT_FALSE(UIOutDoor::instance->WalkAnimator->enabled()) << "the walk button has been used";

    Click("MenuCanvas/MainPanel/SafeArea/LeftColumn/OutButton");
    Arrive("OutScene");
    Click("CourtyardMenu/SafeArea/Back");
    Arrive("MainScene");
    NoWarnings();
}

TEST_F(SceneMenus, TheOtherWalkLayoutIsABuildSettingAway) {
    std::string error;
    ASSERT_TRUE(eng::BuildSettings::Override("menus.oldWalkControls", "false", error)) << error;
    h.LoadScene("InDoorScene");
    h.Step(2);
    ASSERT_TRUE(UIWalkScene::Instance);
    EXPECT_FALSE(UIWalkSceneOld::Instance);
    PlayerPrefsKey::CurrentState = PlayerState::Agent;
    Click("WalkMenus/WalkMenuNew/SafeArea/GoOut");
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
    Arrive("OutScene");
    NoWarnings();
}

TEST_F(SceneMenus, LeavingTheCourtyardInLaserModeHandsTheCatBackToTheStick) {
    h.LoadScene("OutScene");
    h.Step(2);
    PlayerPrefsKey::CurrentState = PlayerState::Agent;
    Click("CourtyardMenu/SafeArea/Back");
    EXPECT_EQ(PlayerPrefsKey::CurrentState, PlayerState::Control);
}

TEST_F(SceneMenus, TheCourtyardSwapsTheEnterButtonForTheExitButtonWithoutARoom) {
    h.LoadScene("OutScene");
    h.Step(2);
    UICourtyard* menu = UICourtyard::Instance.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->EnterButton->activeSelf());
    menu->ShowEnterButton(nullptr);
    EXPECT_TRUE(menu->EnterButton->activeSelf());
    Click("CourtyardMenu/SafeArea/EnterButton");
    EXPECT_FALSE(menu->EnterButton->activeSelf());
    EXPECT_TRUE(menu->ExitButton->activeSelf());
    EXPECT_FALSE(menu->JumpButton->activeSelf());
    Click("CourtyardMenu/SafeArea/ExitButton");
    EXPECT_FALSE(menu->ExitButton->activeSelf());
    EXPECT_TRUE(menu->JumpButton->activeSelf());
}

TEST_F(SceneMenus, TheMiniGameButtonsStartTheirGamesAtOnceWithoutAFade) {
    for (const char* button : {"MenuCanvas/MainPanel/SafeArea/LeftColumn/HopsyButton", "MenuCanvas/MainPanel/SafeArea/LeftColumn/TrailButton"}) {
        h.LoadScene("MainScene");
        h.Step(2);
        const std::string game = eng::GameObject::Find(button)->GetComponent<eng::Button>()->onClickCalls.at(0);
        const std::string scene = game.substr(game.find('(') + 1, game.size() - game.find('(') - 2);
        ASSERT_TRUE(MenuSceneChange::SceneInAssets(scene)) << scene;
        const float fadeStart = FadeIn::Instance->StartTime;
        Click(button);
        EXPECT_EQ(eng::PlayerPrefs::GetString("PreviousScene"), "MainScene");
        EXPECT_EQ(FadeIn::Instance->StartTime, fadeStart) << "a mini-game starts without a fade";
        h.Step();
        EXPECT_EQ(h.activeSceneName(), scene) << "loaded at once";
    }
}

TEST_F(SceneMenus, AMiniGameNotYetInTheGameLeadsToASceneThatSaysSoAndBack) {
    h.LoadScene("MainScene");
    h.Step(2);
    UIOutDoor::instance->SmallGames("Tidepool_Home");
    EXPECT_EQ(eng::PlayerPrefs::GetString("PreviousScene"), "MainScene");
    h.Step();
    ASSERT_EQ(h.activeSceneName(), "GameComingSoon") << "loaded at once";
    h.Step();
    auto* message = eng::GameObject::Find("Canvas/SafeArea/Card/Message")->GetComponent<eng::Text>();
    EXPECT_NE(message->text.find("\"Tidepool_Home\""), std::string::npos) << message->text;
    Click("Canvas/SafeArea/Card/Back");
    h.Step();
    EXPECT_EQ(h.activeSceneName(), "MainScene");
}

TEST_F(SceneMenus, TheChargedJumpButtonChargesWhileHeldAndJumpsOnRelease) {
    h.LoadScene("InDoorScene");
    h.Step(2);
    UIWalkSceneOld* menu = UIWalkSceneOld::Instance.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return menu->MoveControl->IsCanJump(); }, 5));
    h.RunFor(0.3f);
    auto* jump = eng::GameObject::Find("WalkMenus/WalkMenuOld/SafeArea/ButtonJump")->GetComponent<eng::HoldButton>();
    ASSERT_NE(jump, nullptr);
    jump->Press();
    h.Step(10);
    EXPECT_GT(menu->Charge(), 0.1f);
    EXPECT_GT(menu->JumpProgress->fillAmount(), 0.1f) << "the button fills as it charges";
    jump->Release();
    EXPECT_TRUE(menu->MoveControl->IsJump);
    EXPECT_EQ(menu->Charge(), 0);
}

TEST_F(SceneMenus, TheMoreGamesPanelOffersEachOfTheMakersAppsThroughTheDownloadPanel) {
    h.LoadScene("MainScene");
    h.Step(2);
    UIOutDoor* menu = UIOutDoor::instance.get();
    menu->ShowMoreApp();
    auto* more = menu->MoreAppPanel->GetComponent<UIMore>();
    ASSERT_NE(more, nullptr);
    ASSERT_EQ(more->moreApp.size(), 23u) << "the build's 23 store links";
    Click("MenuPanels/MoreAppPanel/Frame/Card/App17");
    EXPECT_EQ(menu->CurrentLink, "market://details?id=com.pawvella.kitten.pro");
    EXPECT_TRUE(menu->DownLoadPanel->activeSelf());
    Click("MenuPanels/DownLoadPanel/Frame/Card/Open");
    EXPECT_EQ(h.platform().openedUrls, (std::vector<std::string>{"market://details?id=com.pawvella.kitten.pro"}));
    menu->CloseDownLoad();
    more->ClickMoreApp(23);
    EXPECT_FALSE(menu->DownLoadPanel->activeSelf()) << "no app there";
    EXPECT_EQ(menu->CurrentLink, "market://details?id=com.pawvella.kitten.pro");
    Click("MenuPanels/MoreAppPanel/Frame/Card/Close");
    EXPECT_FALSE(menu->MoreAppPanel->activeSelf());
}

TEST_F(SceneMenus, ThePosterOnTheWallOffersItsAppUnlessAPanelIsOpen) {
    h.LoadScene("MainScene");
    h.Step(2);
    UIOutDoor* menu = UIOutDoor::instance.get();
    auto* poster = eng::GameObject::Find("AppPoster")->GetComponent<ShowNativeApp>();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->GameLink, "market://details?id=com.pawvella.puppy") << "the build's first store link";
    // The release is tried once with a panel open and once without, so the second result shows
    // that only the open panel held the first one back.
    menu->ShowRatePanel();
    poster->OnPointerReleasedOver();
    EXPECT_FALSE(menu->DownLoadPanel->activeSelf()) << "the rate panel is open";
    EXPECT_EQ(menu->CurrentLink, "");
    menu->CloseRatePanel();
    poster->OnPointerReleasedOver();
    EXPECT_TRUE(menu->DownLoadPanel->activeSelf());
    EXPECT_EQ(menu->CurrentLink, poster->GameLink);
}

// Every menu's buttons hang inside the screen's safe area, whatever the shape of the screen and
// wherever the notch is; the main menu's also rise above the banner (in pixels: the banner's
// height of 480-unit-wide measure, times the screen's width / 480).
TEST_F(SceneMenus, TheMenusKeepInsideTheSafeAreaAndAboveTheBanner) {
    struct Case {
        const char* scene;
        const char* area;
        int width, height;
        eng::Rect safe;
        bool banner;
    };
    PlayerPrefsKey::BannerHeight = 60;
    for (const Case& c : {Case{"MainScene", "MenuCanvas/MainPanel/SafeArea", 1080, 1920, {0, 40, 1080, 1780}, true},
                          Case{"MainScene", "ActionCanvas/SafeArea", 1280, 720, {58, 0, 1164, 720}, true},
                          Case{"InDoorScene", "WalkMenus/WalkMenuOld/SafeArea", 1920, 1080, {86, 0, 1748, 1080}, false},
                          Case{"OutScene", "CourtyardMenu/SafeArea", 720, 1280, {0, 26, 720, 1196}, false}}) {
        h.platform().SetScreenSize(c.width, c.height, 480);
        h.platform().SetSafeArea(c.safe);
        h.LoadScene(c.scene);
        h.Step(2);
        eng::GameObject* area = eng::GameObject::Find(c.area);
        ASSERT_NE(area, nullptr) << c.area;
        eng::Vector3 corners[4];
        area->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        const float bottom = c.banner ? std::max(c.safe.y, 60.0f * c.width / 480) : c.safe.y;
        EXPECT_NEAR(corners[0].x, c.safe.x, 0.5f) << c.scene << " " << c.width << "x" << c.height;
        EXPECT_NEAR(corners[0].y, bottom, 0.5f) << c.scene << " " << c.width << "x" << c.height;
        EXPECT_NEAR(corners[2].x, c.safe.xMax(), 0.5f) << c.scene << " " << c.width << "x" << c.height;
        EXPECT_NEAR(corners[2].y, c.safe.yMax(), 0.5f) << c.scene << " " << c.width << "x" << c.height;
    }
}

// A window turned from portrait to full-screen landscape: the menus follow on the next frame.
TEST_F(SceneMenus, TheMenusFollowTheScreenWhenItChangesShape) {
    h.platform().SetScreenSize(540, 960, 160);
    h.LoadScene("MainScene");
    h.Step(2);
    h.platform().SetScreenSize(1920, 1080, 160);
    h.Step(2);
    eng::Vector3 corners[4];
    eng::GameObject::Find("MenuCanvas/MainPanel/SafeArea/RightColumn/ExitButton")
        ->GetComponent<eng::RectTransform>()
        ->GetWorldCorners(corners);
    EXPECT_LE(corners[2].x, 1920.5f);
    EXPECT_GT(corners[2].x, 1800) << "still at the right edge";
    EXPECT_LE(corners[2].y, 1080.5f);
    EXPECT_GE(corners[0].y, 0);
}

// A panel designed larger than the room it has is scaled down evenly to fit, and never grows.
TEST_F(SceneMenus, APanelTooLargeForItsRoomIsScaledDownToFit) {
    eng::GameObject* canvas = h.Create("Canvas");
    canvas->AddComponent<eng::RectTransform>();
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* room = h.Create("Room");
    room->transform().SetParent(&canvas->transform(), false);
    room->AddComponent<eng::RectTransform>()->sizeDelta({300, 200});
    eng::GameObject* panel = h.Create("Panel");
    panel->transform().SetParent(&room->transform(), false);
    auto* rect = panel->AddComponent<eng::RectTransform>();
    rect->sizeDelta({400, 100});
    auto* fit = panel->AddComponent<PanelFit>();
    fit->Margin = 10;
    h.Step(2);
    EXPECT_NEAR(panel->transform().localScale().x, 0.7f, 1e-4f) << "(300 - 2 x 10) / 400";
    EXPECT_NEAR(panel->transform().localScale().y, 0.7f, 1e-4f);
    rect->sizeDelta({100, 50});
    h.Step(2);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace cat::test
