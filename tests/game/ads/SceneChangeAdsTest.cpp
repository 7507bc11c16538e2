// The scene-change entry point: which ad a scene change shows (coin flip, readiness, spacing
// counters), when the scene loads and how, and that a failed show never strands the change.
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "game/startup/SceneAds.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

using eng::ads::AdKindScript;

enum class Outcome { Interstitial, Video, DirectLoad };

// The outcomes are compared by name so that a failed check prints words and not enum numbers.
const char* Name(Outcome o) {
    return o == Outcome::Interstitial ? "interstitial" : o == Outcome::Video ? "video" : "direct load";
}

// Runs each case in a world of its own. The ad shown is read from the log, and then the counters
// and the moment of the scene load are checked for that outcome.
TEST(SceneChangeAds, TheDecisionFollowsTheCoinReadinessAndCounters) {
    struct Case {
        int coin;
        bool interstitialFills, videoFills, due;
        Outcome expected;
    };
    const Case cases[] = {
        {0, true, true, true, Outcome::Interstitial},   // the coin picks the interstitial first
        {1, true, true, true, Outcome::Video},          // ... or the video first
        {1, true, false, true, Outcome::Interstitial},  // no video: the interstitial is the fallback
        {0, false, true, true, Outcome::Video},         // no interstitial: the video is the fallback
        {0, false, false, true, Outcome::DirectLoad},   // nothing ready
        {1, false, false, true, Outcome::DirectLoad},
        {0, true, true, false, Outcome::DirectLoad},    // not due yet: no ad whatever is ready
        {1, true, true, false, Outcome::DirectLoad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coin " << c.coin << ", interstitial " << c.interstitialFills << ", video "
                                        << c.videoFills << ", due " << c.due);
        AdsWorld run;
        run.script.interstitial.fill = c.interstitialFills ? 1 : 0;
        run.script.otherPlacements.fill = c.videoFills ? 1 : 0;
        run.StartAndSettle();
        // Confirms that the script produced the intended readiness; otherwise a wrong outcome
        // could be blamed on the decision.
        ASSERT_EQ(run.manager->IsInterstitialReady(), c.interstitialFills);
        ASSERT_EQ(run.manager->IsVideoReady(), c.videoFills);
        // With the counter at n, an ad needs 2n - 1 scene changes: one at the starting value of 1,
        // three at 2.
        if (!c.due) PlayerPrefsKey::ShowSceneAdsTimes = 2;  // three changes needed, this is the first
        // Start-up already logged an interstitial request, which would spoil the count checked
        // below.
        eng::Log::ClearCaptured();

        // The generator is seeded right before the call, so that no other draw can use up the
        // chosen coin.
        AdsWorld::NextCoinIs(c.coin);
        run.manager->ShowInterstitialAds("MainScene");
        run.h.Step(2);
        // Two frames after the call, an ad that was chosen has logged its opening. If neither line
        // is there, the change went ahead without an ad.
        Outcome got = AdsWorld::Count("Interstitial ad opening.") ? Outcome::Interstitial
                      : AdsWorld::Count("OnLumoAdsShowStart: pawvellaVideo") ? Outcome::Video
                                                                     : Outcome::DirectLoad;
        EXPECT_EQ(Name(got), std::string(Name(c.expected)));
        if (got == Outcome::DirectLoad) {
            EXPECT_EQ(run.LoadsOf("MainScene"), 1) << "the scene loads at once";
            // An interstitial is asked for only when an ad was due and none was ready. If the
            // change is not due, the request is left out whatever is loaded.
            EXPECT_EQ(AdsWorld::Count("RequestInterstitial"), c.due && !c.interstitialFills ? 1 : 0)
                << "an ad was due but no interstitial ready: one is asked for";
            // A change without an ad leaves the spacing counter as it was: still 1 when an ad was
            // due, still the 2 set above when not.
            EXPECT_EQ(PlayerPrefsKey::ShowSceneAdsTimes, c.due ? 1 : 2);
            continue;
        }
        EXPECT_EQ(run.LoadsOf("MainScene"), 0) << "the scene waits for the ad";
        // Showing an ad starts the count of changes again and raises the spacing counter from 1 to
        // 2, so the next ad needs three changes.
        EXPECT_EQ(PlayerPrefsKey::SceneChangeTimes, 0);
        EXPECT_EQ(PlayerPrefsKey::ShowSceneAdsTimes, 2);
        run.WatchToTheEnd();
        ASSERT_TRUE(run.h.RunUntil([&] { return run.h.activeSceneName() == "MainScene"; }, 1));
        EXPECT_EQ(run.LoadsOf("MainScene"), 1);
    }
}

TEST_F(AdsFixture, AdsAreSpacedOneThreeFiveSevenSceneChangesApart) {
    script.otherPlacements.fill = 0;  // interstitials only, always ready
    StartAndSettle();
    std::vector<int> shownAt;
    for (int change = 1; change <= 16; ++change) {
        // The log and the list of loads keep growing through the loop, so each change is judged
        // against the counts from just before it.
        int before = Count("Interstitial ad opening.");
        int loadsBefore = LoadsOf("MainScene");
        manager->ShowInterstitialAds("MainScene");
        h.Step(2);
        if (Count("Interstitial ad opening.") > before) {
            shownAt.push_back(change);
            WatchToTheEnd();
        }
        ASSERT_TRUE(h.RunUntil([&] { return LoadsOf("MainScene") > loadsBefore; }, 2)) << "change " << change;
        // An interstitial is requested when the old one closes and answers after 0.1 s. Waiting
        // 0.3 s keeps readiness from deciding the result, which leaves only the counters.
        h.RunFor(0.3f);  // the next interstitial loads
    }
    // The gaps between the shown ads are 3, 5 and 7: after change 1 come 1 + 3 = 4, 4 + 5 = 9 and
    // 9 + 7 = 16.
    EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 9, 16}));
}

TEST_F(AdsFixture, AnEmptySceneNameAtTheStartCountersShowsNothingAndLoadsNothing) {
    StartAndSettle();
    ASSERT_TRUE(manager->IsInterstitialReady());
    eng::Log::ClearCaptured();
    // Both sides of the coin are tried, so neither the interstitial nor the video path may react
    // to an empty name.
    for (int side : {0, 1}) {
        NextCoinIs(side);
        manager->ShowInterstitialAds("");
        h.Step(3);
    }
    EXPECT_FALSE(networks().showing());
    EXPECT_TRUE(loads.empty());
    // The first ad needs one counted change. An empty name leaves the count at 0, so no ad falls
    // due even though one is ready.
    EXPECT_EQ(PlayerPrefsKey::SceneChangeTimes, 0) << "an empty name is not a scene change";
    EXPECT_EQ(Count("RequestInterstitial"), 0);
}

TEST(SceneChangeAds, AFailedShowStillCarriesOutThePendingSceneChange) {
    struct Case {
        int coin;
        bool interstitialFills;
        const char* failureLog;
    };
    // The coin favours the interstitial in both cases. The first shows it and fails; the second
    // has none loaded, falls back to the video and fails there.
    const Case cases[] = {
        {0, true, "Interstitial ad failed to show with error: The ad could not be shown."},
        {0, false, "OnLumoAdsShowFailure: [VideoPlayerError]: The ad could not be shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failureLog);
        AdsWorld run;
        run.script.interstitial.showFails = true;
        run.script.interstitial.fill = c.interstitialFills ? 1 : 0;
        run.script.otherPlacements.showFails = true;
        run.StartAndSettle();
        AdsWorld::NextCoinIs(c.coin);
        run.manager->ShowInterstitialAds("MainScene");
        ASSERT_TRUE(run.h.RunUntil([&] { return run.h.activeSceneName() == "MainScene"; }, 1))
            << "the button that changed scenes must not do nothing";
        EXPECT_EQ(AdsWorld::Count(c.failureLog), 1);
        EXPECT_EQ(run.LoadsOf("MainScene"), 1);
        // A continuation left behind would run at the close of some later ad and load this scene
        // again.
        EXPECT_EQ(run.manager->InterstitialClosed.Count(), 0u) << "no continuation is left waiting for a close";
        // One more second gives a duplicate load the time to arrive before the loads are counted
        // again.
        run.h.RunFor(1);
        EXPECT_EQ(run.LoadsOf("MainScene"), 1) << "and the scene loads only once";
    }
}

class LoadModes : public AdsFixture {};

TEST_F(LoadModes, NoAdShownLoadsInTheBackground) {
    script.interstitial.fill = 0;
    script.otherPlacements.fill = 0;
    StartAndSettle();
    manager->ShowInterstitialAds("MainScene");
    // The load starts in the first frame and the scene becomes active in the second.
    EXPECT_EQ(FramesUntilMainScene(), 2);
}

TEST_F(LoadModes, ShowSpecialVideoWithNothingReadyLoadsAtOnce) {
    script.otherPlacements.fill = 0;
    StartAndSettle();
    manager->ShowSpecialVideo("MainScene");
    // Unlike ShowInterstitialAds without an ad, this entry point loads directly, so the scene
    // arrives at the end of the very next frame.
    EXPECT_EQ(FramesUntilMainScene(), 1);
}

TEST_F(LoadModes, AfterAnInterstitialClosesTheSceneLoadsInTheBackgroundOnTheNextFrame) {
    script.otherPlacements.fill = 0;
    StartAndSettle();
    manager->ShowInterstitialAds("MainScene");
    WatchToTheEnd();  // the network's closed callback arrived at the end of this frame
    ASSERT_EQ(Count("Interstitial ad closed."), 1);
    // Next frame the close event runs the continuation, which starts a background load.
    EXPECT_EQ(FramesUntilMainScene(), 2);
}

TEST(LoadModesOfVideos, AfterAVideoEndsOrFailsTheSceneLoadsAtOnce) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed show" : "completed show");
        AdsWorld run;
        run.script.interstitial.fill = 0;
        run.script.otherPlacements.showFails = fails;
        run.StartAndSettle();
        run.manager->ShowInterstitialAds("MainScene");
        // The first load request came from the start and the second follows the end of the video,
        // completed or failed. RunUntil stops at that moment, so the current frame can be compared
        // with the frame of the scene load.
        ASSERT_TRUE(run.h.RunUntil([&] { return AdsWorld::Count("LoadNonRewardedAd") == 2; }, 5)) << "the video ended and reloads";
        ASSERT_FALSE(run.loads.empty());
        EXPECT_EQ(run.loads.back().frame, eng::Time::frameCount()) << "loaded in the frame the video ended";
        // The pending scene must be forgotten once it has loaded, or a later video would load it
        // again.
        EXPECT_FALSE(run.manager->SceneVideo);
    }
}

TEST_F(AdsFixture, OneManagerLivesAcrossSceneLoadsAndALaterCopyRemovesItself) {
    StartManager();
    eng::SceneManager::LoadScene("MainScene");
    h.Step(2);
    ASSERT_TRUE(MobileAdsManager::Instance);
    EXPECT_EQ(MobileAdsManager::Instance.get(), manager) << "the first copy survived the load";
    eng::GameObject* second = h.Create("SecondAds");
    second->AddComponent<MobileAdsManager>();
    // The copy gets a frame in which to remove itself before the managers are counted.
    h.Step();
    EXPECT_EQ(MobileAdsManager::Instance.get(), manager);
    EXPECT_EQ(eng::FindObjectsOfType<MobileAdsManager>().size(), 1u);
    EXPECT_EQ(Count("Initializing Mobile Ads."), 1) << "the copy starts nothing";
}

TEST_F(AdsFixture, StartupScenesReachTheManagerOnlyWhileItLives) {
    StartAndSettle();
    ASSERT_TRUE(manager->IsInterstitialReady());
    EXPECT_TRUE(SceneAds::IsInterstitialReady());
    // The copy's removal must not unplug the first manager from SceneAds, which is how the startup
    // scenes reach it.
    h.Create("SecondAds")->AddComponent<MobileAdsManager>();
    h.Step();
    EXPECT_TRUE(SceneAds::IsInterstitialReady()) << "a copy that removes itself leaves the first one plugged in";

    eng::Object::Destroy(&manager->gameObject());
    h.Step();
    ASSERT_FALSE(MobileAdsManager::Instance);
    EXPECT_FALSE(SceneAds::IsInterstitialReady()) << "a manager that is gone is never asked";
    SceneAds::ChangeScene("MainScene");
    // FramesUntilMainScene gives -1 if the scene has not arrived within 120 frames, so any other
    // value means that it loaded.
    EXPECT_NE(FramesUntilMainScene(), -1) << "without a manager the scene still loads";
}

TEST_F(AdsFixture, TheStartSceneCreatesTheManagerAndTheLoadingScenesRequestIsRefusedByTheCounters) {
    // An immediate answer has the interstitial loaded early, so a missing ad cannot be put down to
    // a slow load.
    script.interstitial.loadDelay = 0;
    // The script is handed over directly here, because the start scene creates the manager itself
    // and StartManager is not used.
    networks().UseScript(script);
    h.LoadScene("StartScene");
    ASSERT_TRUE(MobileAdsManager::Instance);
    ASSERT_TRUE(h.RunUntil([&] { return h.activeSceneName() == "MainScene"; }, 3));
    // The flag shows that the request was really made, so the count of zero below means a refusal
    // and not a call that never came.
    EXPECT_TRUE(PlayerPrefsKey::IsShowAdsBefore) << "the loading scene asked for its ad";
    EXPECT_EQ(Count("Interstitial ad opening."), 0) << "the start counters refuse it";
    EXPECT_TRUE(MobileAdsManager::Instance) << "the manager lives on in the main scene";
    EXPECT_EQ(MobileAdsManager::Instance->BannerId, "pawvella-test-banner") << "ad-unit ids come from the build settings";
}

}  // namespace
}  // namespace cat::test
