// The ad before an action: the first request of a run and then every third after a shown ad
// tries one, one time in four the scene-change video first, else the interstitial; the action
// starts when the ad has closed.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectQueries.h"
#include "game/character/PlayerAniController.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

// Sends action requests to the scene's cat while scripted ad networks answer, and checks whether
// the animator's ActionType changes at once or only after an ad. SetUpCat has to come first,
// because it finds the cat and runs past its entry. A test then fixes the next random draw,
// clicks, and, if an ad is showing, watches it to the end and steps two frames before reading the
// action. The static counters in PlayerPrefsKey show whether the request counted as a shown ad.
class ActionAds : public AdsFixture {
protected:
    void SetUpCat(bool interstitialLoaded = true) {
        StartAndSettle();
        h.LoadScene("MainScene");
        cat = eng::FindObjectOfType<PlayerAniController>();
        ASSERT_NE(cat, nullptr);
        h.RunFor(2.5f);  // the entry is over
        ASSERT_TRUE(cat->playerAni->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
        ASSERT_EQ(manager->IsInterstitialReady(), interstitialLoaded);
    }
    // The next draw of the one-in-four video test comes out as video (true) or not.
    static void NextDrawIsVideo(bool video) {
        // Trying a seed uses up its first draw, so the seed that fits is set again and the click
        // gets that same draw. Call this right before the click, since another draw in between
        // would take the chosen one.
        for (uint32_t seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if ((eng::Random::Range(0, 4) == 0) == video) {
                eng::Random::InitState(seed);
                return;
            }
        }
    }
    int ActionType() const { return cat->playerAni->GetInteger("ActionType"); }
    PlayerAniController* cat = nullptr;
};

TEST_F(ActionAds, TheFirstActionWaitsForTheInterstitialAndTheNextAdIsDueAtTheThirdRequest) {
    SetUpCat();
    NextDrawIsVideo(false);
    cat->ClickAniButton("2");
    EXPECT_TRUE(networks().showing()) << "an interstitial is on screen";
    EXPECT_EQ(ActionType(), 0) << "the action waits for the ad";
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(ActionType(), 2);
    EXPECT_EQ(PlayerPrefsKey::ClickButtonTimes, 0);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 2);
    ASSERT_TRUE(h.RunUntil([&] { return manager->IsInterstitialReady(); }, 5));

    // The shown ad left the counters at 0 requests and 2 shows. With the limit of 2 x shows - 1,
    // which is 3 here, requests 1 and 2 pass freely and the third is due.
    for (int request = 1; request <= 2; ++request) {
        cat->ClickAniButton(std::to_string(request));
        EXPECT_FALSE(networks().showing()) << "request " << request << " after the ad";
        EXPECT_EQ(ActionType(), request);
    }
    NextDrawIsVideo(false);
    cat->ClickAniButton("5");
    EXPECT_TRUE(networks().showing()) << "the third request after an ad tries again";
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(ActionType(), 5);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 3);
}

TEST_F(ActionAds, OneTimeInFourTheVideoPlaysFirstAndItsEndStartsTheAction) {
    SetUpCat();
    ASSERT_TRUE(manager->IsLumoAdsReady);
    NextDrawIsVideo(true);
    cat->ClickAniButton("4");
    EXPECT_TRUE(networks().showing());
    EXPECT_EQ(ActionType(), 0);
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(ActionType(), 4);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 2);
    EXPECT_EQ(Count("OnLumoAdsShowStart: pawvellaVideo"), 1);
    EXPECT_EQ(Count("OnLumoAdsShowComplete: [Completed]: pawvellaVideo"), 1);
    EXPECT_EQ(Count("Lumo Ads Rewarded Ad Completed"), 1);
}

TEST_F(ActionAds, WithNothingLoadedTheActionStartsAtOnceAndAnInterstitialIsAskedFor) {
    // The fill has to be 0 before SetUpCat, which starts the ads and then asserts that no
    // interstitial is ready.
    script.interstitial.fill = 0;
    SetUpCat(false);
    NextDrawIsVideo(false);
    const bool loadingBefore = manager->IsInterstitialLoading;
    cat->ClickAniButton("3");
    EXPECT_FALSE(networks().showing());
    EXPECT_EQ(ActionType(), 3);
    EXPECT_EQ(PlayerPrefsKey::ClickButtonTimes, 1);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 1);
    EXPECT_TRUE(manager->IsInterstitialLoading || loadingBefore) << "a new interstitial is on its way";
}

// An interstitial that failed to show never closes. The next action that tries an ad arms the
// continuation again; the close that follows starts that action once and counts one ad, and a
// later interstitial of someone else starts nothing.
TEST_F(ActionAds, AnActionAfterAFailedAdWaitsWithOneContinuation) {
    script.interstitial.showFails = true;
    SetUpCat();
    NextDrawIsVideo(false);
    cat->ClickAniButton("2");
    h.Step(2);
    ASSERT_EQ(Count("Interstitial ad failed to show with error: The ad could not be shown."), 1);
    EXPECT_EQ(ActionType(), 0);

    script.interstitial.showFails = false;
    networks().UseScript(script);
    manager->beforeTime = -1000;  // the spent interstitial's request has outlived its guard
    manager->RequestInterstitial();
    ASSERT_TRUE(h.RunUntil([&] { return manager->IsInterstitialReady(); }, 2));
    NextDrawIsVideo(false);
    cat->ClickAniButton("3");
    ASSERT_TRUE(networks().showing());
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(ActionType(), 3);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 2) << "one ad closed, counted once";
    EXPECT_EQ(PlayerPrefsKey::ClickButtonTimes, 0);

    h.RunFor(4);  // the action is over
    ASSERT_TRUE(h.RunUntil([&] { return manager->IsInterstitialReady(); }, 5));
    manager->ShowInterstitial();
    WatchToTheEnd();
    h.Step(2);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 2) << "nothing waited for this one";
}

}  // namespace
}  // namespace cat::test
