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
    // Raising the event directly stands in for a finished game, so no session has to be played.
    static void GameOver() { GameManager::GameStateChanged.Raise(GameState::GameOver, GameState::Playing); }
    static int Interstitials() { return Count("Interstitial ad opening."); }
};

TEST_F(AdDisplayerTest, ItShowsTheBottomBannerAndAnInterstitialTwoSecondsAfterEveryThirdGameOver) {
    StartAndSettle();
    StartDisplayer();
    h.RunFor(0.5f);
    EXPECT_TRUE(manager->IsLowerBanner) << "the bottom banner was asked for";
    // Interstitials are counted in the captured log, so it is emptied to make the count start from
    // here.
    eng::Log::ClearCaptured();
    GameOver();
    GameOver();
    h.RunFor(3);
    EXPECT_EQ(Interstitials(), 0) << "games over 1 and 2 show nothing";
    GameOver();
    // The checks at 1.9 s and 2.1 s close in on the delay from both sides.
    h.RunFor(1.9f);
    EXPECT_EQ(Interstitials(), 0);
    h.RunFor(0.2f);
    EXPECT_EQ(Interstitials(), 1) << "the third shows one 2 s later";
    EXPECT_EQ(AdDisplayer::gameCount, 0);
}

TEST_F(AdDisplayerTest, WhenNoInterstitialIsReadyTheNextGameOverTriesAgain) {
    // The script has to say that there is no ad before the world starts, since ads are requested
    // while it settles.
    script.interstitial.fill = 0;
    StartAndSettle();
    StartDisplayer();
    for (int k = 0; k < 3; ++k) GameOver();
    h.RunFor(2.5f);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(AdDisplayer::gameCount, 3) << "none ready: the count stays due";
    script.interstitial.fill = 1;
    // Changing the script alone is not enough: the networks must be given it, and a new request
    // made, before an ad can be ready.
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
    // The flag marks the coin flow as waiting for its reward. It is cleared when the video ends,
    // so the same video cannot pay twice.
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

// A rewarded ad of the primary network that failed to show never closes; asked for again, the
// flow waits with one continuation, so the close that follows rewards once, and a later close
// of someone else's rewarded ad rewards nothing.
TEST_F(AdDisplayerTest, ARewardedAdAskedForAgainAfterAFailedShowRewardsOnce) {
    script.rewarded.showFails = true;
    script.otherPlacements.fill = 0;  // no video: the primary network serves
    StartAndSettle();
    AdDisplayer* displayer = StartDisplayer();
    int coins = 0;
    AdDisplayer::CompleteRewardedAdToEarnCoins.Subscribe([&] { ++coins; });
    ASSERT_TRUE(manager->IsRewardedAdReady());
    displayer->ShowRewardedAdToEarnCoins();
    h.Step(2);
    ASSERT_EQ(Count("Rewarded ad failed to show with error: The ad could not be shown."), 1);
    EXPECT_EQ(coins, 0);

    script.rewarded.showFails = false;
    networks().UseScript(script);
    manager->beforeRewardAdTime = -1000;  // the failed show's request has outlived its guard
    manager->RequestRewardedAd();
    ASSERT_TRUE(h.RunUntil([&] { return manager->IsRewardedAdReady(); }, 2));
    displayer->ShowRewardedAdToEarnCoins();
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(coins, 1) << "one close, one reward";

    ASSERT_TRUE(h.RunUntil([&] { return manager->IsRewardedAdReady(); }, 2));
    manager->ShowRewardedAd();
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(coins, 1) << "the continuation ended when it ran";
}

}  // namespace
}  // namespace Brooktail::test
