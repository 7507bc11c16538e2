#include "minigames/trail/ads/AdDisplayer.h"

#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/session/GameManager.h"
#include "tests/game/ads/AdsFixture.h"

namespace Brooktail::test {
namespace {

class AdDisplayerTest : public ::testing::Test, public cat::test::AdsWorld {
protected:
    AdDisplayer* StartDisplayer() {
        RegisterTrailComponents();
        auto* displayer = eng::GameObject::Create("AdDisplayer")->AddComponent<AdDisplayer>();
        h.Step();
        return displayer;
    }
    static void GameOver() { GameManager::GameStateChanged.Raise(GameState::GameOver, GameState::Playing); }
    static int Interstitials() { return Count("Interstitial ad opening."); }
};

TEST_F(AdDisplayerTest, ItShowsTheBottomBannerAndAnInterstitialTwoSecondsAfterEveryThirdGameOver) {
    StartAndSettle();
    StartDisplayer();
    h.RunFor(0.5f);
    EXPECT_TRUE(manager->IsLowerBanner) << "the bottom banner was asked for";
    eng::Log::ClearCaptured();
    GameOver();
    GameOver();
    h.RunFor(3);
    EXPECT_EQ(Interstitials(), 0) << "games over 1 and 2 show nothing";
    GameOver();
    h.RunFor(1.9f);
    EXPECT_EQ(Interstitials(), 0);
    h.RunFor(0.2f);
    EXPECT_EQ(Interstitials(), 1) << "the third shows one 2 s later";
    EXPECT_EQ(AdDisplayer::gameCount, 0);
}

TEST_F(AdDisplayerTest, WhenNoInterstitialIsReadyTheNextGameOverTriesAgain) {
    script.interstitial.fill = 0;
    StartAndSettle();
    StartDisplayer();
    for (int k = 0; k < 3; ++k) GameOver();
    h.RunFor(2.5f);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(AdDisplayer::gameCount, 3) << "none ready: the count stays due";
    script.interstitial.fill = 1;
    networks().UseScript(script);
    manager->RequestInterstitial();
    h.RunFor(0.5f);
    ASSERT_TRUE(manager->IsInterstitialReady());
    GameOver();
    h.RunFor(2.1f);
    EXPECT_EQ(Interstitials(), 1) << "the fourth game over shows it";
    EXPECT_EQ(AdDisplayer::gameCount, 0);
}

TEST_F(AdDisplayerTest, ARewardedVideoEndingAnyWayGrantsItsFlowOnce) {
    script.rewarded.fill = 0;  // the primary network has no rewarded ad: the video network serves
    StartAndSettle();
    AdDisplayer* displayer = StartDisplayer();
    ASSERT_TRUE(manager->IsRewardedVideoReady());
    int coins = 0;
    int recovered = 0;
    AdDisplayer::CompleteRewardedAdToEarnCoins.Subscribe([&] { ++coins; });
    AdDisplayer::CompleteRewardedAdToRecoverLostGame.Subscribe([&] { ++recovered; });
    displayer->ShowRewardedAdToEarnCoins();
    EXPECT_TRUE(displayer->LumoAdsCoin);
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(recovered, 0);
    EXPECT_FALSE(displayer->LumoAdsCoin);
}

TEST_F(AdDisplayerTest, ARewardedVideoStartedWhileAnInterstitialIsDueTakesItsPlace) {
    StartAndSettle();
    AdDisplayer* displayer = StartDisplayer();
    eng::Log::ClearCaptured();
    for (int k = 0; k < 3; ++k) GameOver();
    EXPECT_TRUE(displayer->IsInterstitialDue());
    EXPECT_TRUE(AdDisplayer::IsInterstitialComing()) << "a game started now would wait for it";
    displayer->ShowRewardedAdToEarnCoins();
    EXPECT_FALSE(displayer->IsInterstitialDue());
    EXPECT_FALSE(AdDisplayer::IsInterstitialComing());
    WatchToTheEnd();
    h.RunFor(3);
    EXPECT_EQ(Interstitials(), 0) << "one ad for this game over: the one the player chose";
}

}  // namespace
}  // namespace Brooktail::test
