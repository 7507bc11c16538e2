#include <gtest/gtest.h>

#include <tuple>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "minigames/hopsy/views/HomeViewController.h"
#include "minigames/hopsy/views/PlayingViewController.h"
#include "minigames/hopsy/views/SceneLoader.h"
#include "minigames/hopsy/views/ViewManager.h"
#include "tests/minigames/hopsy/HopsyScenes.h"

namespace Tidewell::test {
namespace {

constexpr const char* kRevive = "HopsyViews/Ingame/Revive";
constexpr const char* kEnd = "HopsyViews/Ingame/EndGame";

class ViewsTest : public HopsyScenes {
protected:
    IngameManager& Game() { return *IngameManager::Instance; }
    // In play with the ball held still, so that only the test ends the attempt.
    void Play() {
        Open("Hopsy_Ingame", 0.1f);
        PlayerController::Instance->gameObject().SetActive(false);
        h.RunFor(1.0f);  // the rewarded video has loaded
    }
    std::string Count() { return TextOf(std::string(kRevive) + "/Slider/Count"); }
};

TEST_F(ViewsTest, TheReviveCounterStartsHalfASecondAfterTheViewOpensAndEndsTheGameAtZero) {
    Play();
    Game().HandlePlayerDied();
    ASSERT_EQ(Game().IngameState(), IngameState::Ingame_Revive) << "a video is ready and no revive was used";
    h.RunFor(0.25f);
    EXPECT_FALSE(Shown(kRevive)) << "it opens 0.3 s after the state";
    h.RunFor(0.06f);
    ASSERT_TRUE(Shown(kRevive));
    EXPECT_EQ(Count(), "5");
    h.RunFor(0.45f);
    EXPECT_EQ(Count(), "5");
    h.RunFor(0.1f);
    EXPECT_EQ(Count(), "4");
    h.RunFor(1.0f);
    EXPECT_EQ(Count(), "3");
    h.RunFor(3.0f);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Game().IngameState(), IngameState::Ingame_Revive);
    h.RunFor(1.0f);
    EXPECT_EQ(Game().IngameState(), IngameState::Ingame_GameOver);
    h.RunFor(0.4f);
    EXPECT_TRUE(Shown(kEnd));
    EXPECT_FALSE(Shown(kRevive));
}

// The in-game panel follows the game state while it shows: shown a second time it still listens
// once, and once hidden a death opens no revive view; the loop's empty first handler stays.
TEST_F(ViewsTest, TheInGamePanelFollowsTheGameStateOnlyWhileItShows) {
    Play();
    const size_t listening = IngameManager::GameStateChanged.Count();
    ViewManager::Instance->OnLoadingSceneDone("Hopsy_Ingame");
    EXPECT_EQ(IngameManager::GameStateChanged.Count(), listening) << "shown again: no second subscription";
    ViewManager::Instance->OnLoadingSceneDone("Hopsy_Home");
    EXPECT_EQ(IngameManager::GameStateChanged.Count(), listening - 1) << "hidden: it stopped listening";
    EXPECT_GE(IngameManager::GameStateChanged.Count(), 1u);
    Object("HopsyViews/Ingame").SetActive(true);  // visible again, but not shown through the manager
    Game().HandlePlayerDied();
    ASSERT_EQ(Game().IngameState(), IngameState::Ingame_Revive);
    h.RunFor(0.5f);
    EXPECT_FALSE(Shown(kRevive)) << "a panel that is not shown does not switch its sub-views";
}

TEST_F(ViewsTest, AWatchedVideoRevivesOnceAndASkippedOneReportsNothing) {
    Play();
    Game().HandlePlayerDied();
    h.RunFor(1.5f);
    Press(std::string(kRevive) + "/ReviveButton");
    ASSERT_TRUE(h.RunUntil([&] { return Game().IngameState() == IngameState::Ingame_Playing; }, 5));
    EXPECT_TRUE(Game().IsRevived());
    EXPECT_FALSE(Services().AdManager()->isCalledback) << "consumed on the frame after";
    EXPECT_FALSE(Shown(kRevive));
    Game().HandlePlayerDied();
    EXPECT_EQ(Game().IngameState(), IngameState::Ingame_GameOver) << "one revive per attempt";
}

TEST_F(ViewsTest, ASkippedVideoLeavesTheCallbackUnsetAndTheCountdownEndsTheGame) {
    script.placements["pawvella"] = script.otherPlacements;
    script.placements["pawvella"].watch = 0.3;  // closed early: skipped
    Play();
    Game().HandlePlayerDied();
    h.RunFor(1.5f);
    Press(std::string(kRevive) + "/ReviveButton");
    h.RunFor(0.3f);
    ASSERT_TRUE(eng::ads::SimulatedAdNetworks::Current().showing());
    h.RunUntil([] { return !eng::ads::SimulatedAdNetworks::Current().showing(); }, 3);
    h.Step(2);
    EXPECT_FALSE(Services().AdManager()->isCalledback);
    EXPECT_FALSE(Game().IsRevived());
    EXPECT_EQ(Game().IngameState(), IngameState::Ingame_Revive);
    EXPECT_TRUE(h.RunUntil([&] { return Game().IngameState() == IngameState::Ingame_GameOver; }, 6));
}

class EndOfGameTest : public ViewsTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// No coin: no coins bar; coins: the bar, with the double-coins offer only while a video is ready.
TEST_P(EndOfGameTest, TheCoinsBarFollowsTheCoinsAndTheVideo) {
    auto [coins, videoReady] = GetParam();
    script.placements["pawvella"] = script.otherPlacements;
    script.placements["pawvella"].fill = videoReady ? 1 : 0;
    Play();
    Services().CoinManager()->SetCollectedCoins(coins);
    Game().GameOver();
    h.RunFor(1.0f);
    EXPECT_EQ(TextOf(std::string(kEnd) + "/Result"), "LEVEL FAILED !");
    EXPECT_EQ(TextOf(std::string(kEnd) + "/PlayButton/PlayText"), "REPLAY");
    EXPECT_EQ(Shown(std::string(kEnd) + "/MidBar"), coins > 0);
    EXPECT_EQ(Shown(std::string(kEnd) + "/MidBar/DoubleCoinsButton"), coins > 0 && videoReady);
    if (coins > 0) {
        EXPECT_FLOAT_EQ(Get<eng::CanvasGroup>(std::string(kEnd) + "/MidBar").alpha, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(CoinsAndVideo, EndOfGameTest,
                         ::testing::Values(std::make_tuple(0, true), std::make_tuple(3, false), std::make_tuple(3, true)));

TEST_F(ViewsTest, OnlyTheClaimButtonMovesTheAttemptsCoinsIntoTheWallet) {
    Play();
    int before = Wallet();
    Services().CoinManager()->SetCollectedCoins(7);
    Game().CompletedLevel();
    h.RunFor(1.0f);
    EXPECT_EQ(TextOf(std::string(kEnd) + "/Result"), "LEVEL COMPLETED !");
    EXPECT_EQ(TextOf(std::string(kEnd) + "/PlayButton/PlayText"), "CONTINUE");
    EXPECT_EQ(TextOf(std::string(kEnd) + "/TopBar/NextLevel"), "NEXT LEVEL: 2");
    EXPECT_EQ(Wallet(), before) << "nothing before the claim";
    Press(std::string(kEnd) + "/MidBar/ClaimButton");
    EXPECT_FALSE(Shown(std::string(kEnd) + "/MidBar"));
    h.RunFor(1.0f);
    EXPECT_EQ(Wallet(), before + 7);

    // The next attempt, left for home without claiming: its coins are lost.
    Press(std::string(kEnd) + "/PlayButton");
    ASSERT_TRUE(ArriveAt("Hopsy_Ingame"));
    h.RunFor(0.2f);
    Services().CoinManager()->SetCollectedCoins(5);
    Game().GameOver();
    h.RunFor(1.5f);
    Press(std::string(kEnd) + "/HomeButton");
    ASSERT_TRUE(ArriveAt("Hopsy_Home"));
    h.RunFor(1.0f);
    EXPECT_EQ(Wallet(), before + 7);
    EXPECT_EQ(TextOf("HopsyViews/Home/SafeArea/TopBar/Level"), "LEVEL: 2");
}

TEST_F(ViewsTest, SettingsSlideOutThenBackIn) {
    Open("Hopsy_Home", 1.5f);
    auto x = [&](const char* column) { return Get<eng::RectTransform>(std::string("HopsyViews/Home/Sides/") + column).anchoredPosition().x; };
    EXPECT_EQ(x("RateColumn"), -150);
    EXPECT_EQ(x("ShareColumn"), 150);
    Press("HopsyViews/Home/SafeArea/SettingButton");
    h.RunFor(0.8f);
    for (const char* column : {"RateColumn", "SoundColumn", "MusicColumn", "ShareColumn", "LeaderboardColumn", "PostColumn"})
        EXPECT_EQ(x(column), 0) << column;
    Press("HopsyViews/Home/SafeArea/SettingButton");
    h.RunFor(0.8f);
    for (const char* column : {"RateColumn", "SoundColumn", "MusicColumn"}) EXPECT_EQ(x(column), -150) << column;
    for (const char* column : {"ShareColumn", "LeaderboardColumn", "PostColumn"}) EXPECT_EQ(x(column), 150) << column;
    EXPECT_EQ(Get<HomeViewController>("HopsyViews/Home").settingButtonTurn, 1);
}

TEST_F(ViewsTest, TheSoundAndMusicSwitchesShowTheirStoredSetting) {
    Open("Hopsy_Home", 1.5f);
    EXPECT_TRUE(Shown("HopsyViews/Home/Sides/SoundColumn/SoundOn"));
    Press("HopsyViews/Home/Sides/SoundColumn/SoundOn");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("SOUND_KEY"), 0);
    EXPECT_FALSE(Shown("HopsyViews/Home/Sides/SoundColumn/SoundOn"));
    EXPECT_TRUE(Shown("HopsyViews/Home/Sides/SoundColumn/SoundOff"));
    Press("HopsyViews/Home/Sides/MusicColumn/MusicOn");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MUSIC_KEY"), 0);
    EXPECT_TRUE(Shown("HopsyViews/Home/Sides/MusicColumn/MusicOff"));
}

TEST_F(ViewsTest, PlayGoesThroughTheLoadingSceneIntoALevel) {
    Open("Hopsy_Home", 1.5f);
    Press("HopsyViews/Home/SafeArea/PlayButton");
    ASSERT_TRUE(ArriveAt("Hopsy_Loading"));
    h.Step();
    EXPECT_TRUE(Shown("HopsyViews/Loading"));
    EXPECT_FALSE(Shown("HopsyViews/Home"));
    ASSERT_TRUE(ArriveAt("Hopsy_Ingame"));
    h.Step();
    EXPECT_TRUE(Shown("HopsyViews/Ingame/Playing"));
    EXPECT_EQ(TextOf("HopsyViews/Ingame/Playing/LevelText/Text"), "LEVEL: 1");
    EXPECT_EQ(Game().IngameState(), IngameState::Ingame_Playing);
}

TEST(LoadingLabelTest, TheDotsCycleOneTwoThree) {
    EXPECT_EQ(SceneLoader::LoadingLabel(0), "LOADING.");
    EXPECT_EQ(SceneLoader::LoadingLabel(1), "LOADING..");
    EXPECT_EQ(SceneLoader::LoadingLabel(2), "LOADING...");
    EXPECT_EQ(SceneLoader::LoadingLabel(3), "LOADING.");
}

TEST(LevelProgressTest, ALevelWithoutPlatformsShowsAnEmptyBar) {
    EXPECT_EQ(PlayingViewController::Progress(0, 0), 0);
    EXPECT_EQ(PlayingViewController::Progress(3, 0), 0);
    EXPECT_FLOAT_EQ(PlayingViewController::Progress(3, 4), 0.75f);
}

}  // namespace
}  // namespace Tidewell::test
