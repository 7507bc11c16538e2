// Loading the interstitial and the rewarded ad: the 600-second guard, what a failed load leaves
// behind, which request destroys the old object, and networks that never come up.
#include "engine/ads/SimulatedAdNetworks.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

// Quarter-second frames, so that ten minutes of game time pass quickly.
class LongRun : public AdsFixture {
protected:
    // Arguments for the base class are evaluated before the base and the members are built, so the
    // options come from a static function that needs no object.
    LongRun() : AdsFixture(QuarterSecondFrames()) {}
    static eng::test::HarnessOptions QuarterSecondFrames() {
        eng::test::HarnessOptions options;
        // At 0.25 s a frame the 600 s guard spans 2400 frames, while the half second of
        // StartAndSettle takes only two.
        options.frameDeltaTime = 0.25f;
        return options;
    }
};

// Refusals are told apart by their log lines: a request that goes ahead logs its own name, a
// refused one logs that the ad is loading.
TEST_F(LongRun, ARewardedLoadFailureBlocksRequestsForSixHundredSecondsAnInterstitialFailureDoesNot) {
    script.interstitial.fill = 0;
    script.rewarded.fill = 0;
    StartAndSettle();
    EXPECT_EQ(Count("Interstitial ad failed to load with error: No fill."), 1);
    EXPECT_EQ(Count("Rewarded ad failed to load with error: No fill."), 1);
    EXPECT_FALSE(manager->IsInterstitialLoading);
    // The failed rewarded load leaves its loading flag set, and that flag is what holds back the
    // next request.
    EXPECT_TRUE(manager->IsRewardAdLoading);

    manager->RequestInterstitial();
    manager->RequestRewardedAd();
    // One request comes from the start and one from the call just above.
    EXPECT_EQ(Count("RequestInterstitial"), 2) << "an interstitial failure does not block";
    EXPECT_EQ(Count("RewardedAd Is Loading"), 1);

    // With the half second of settling, this puts the clock about 590.5 s after the first request,
    // just inside the guard. The 11 s that follow take it to about 601.5 s, just outside.
    h.RunFor(590);
    manager->RequestRewardedAd();
    EXPECT_EQ(Count("RewardedAd Is Loading"), 2) << "still within 600 s of the failed request";
    h.RunFor(11);
    manager->RequestRewardedAd();
    // The start made the first request and this call the second; the two refused calls in between
    // add nothing to this count.
    EXPECT_EQ(Count("RequestRewardedAd"), 2) << "after 600 s a new request goes ahead";
}

TEST_F(LongRun, AnInterstitialRequestDestroysTheOldAdARewardedRequestKeepsIt) {
    StartAndSettle();
    ASSERT_TRUE(manager->IsInterstitialReady() && manager->IsRewardedAdReady());
    // The test's own shared pointers keep both old ads alive after the manager lets go of them.
    // That allows destroyed() to be asked later, and no new ad can take an old one's address and
    // upset the pointer comparisons.
    std::shared_ptr<eng::ads::InterstitialAd> oldInterstitial = manager->interstitial;
    std::shared_ptr<eng::ads::RewardedAd> oldRewarded = manager->rewardedAd;

    manager->RequestInterstitial();
    EXPECT_EQ(Count("Interstitial Is Loading"), 1) << "a loaded, unclosed ad keeps the flag set";
    // The interstitial flag of a loaded ad expires with time as well, so both requests below go
    // ahead once 600 s have passed.
    h.RunFor(601);
    // A delay of 5 s opens a gap between request and answer in which the state of both ads can be
    // looked at. RunFor(6) then closes it.
    script.interstitial.loadDelay = 5;
    script.rewarded.loadDelay = 5;
    networks().UseScript(script);
    manager->RequestInterstitial();
    manager->RequestRewardedAd();
    EXPECT_FALSE(manager->interstitial) << "until the new load answers there is no interstitial";
    EXPECT_TRUE(oldInterstitial->destroyed());
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_EQ(manager->rewardedAd, oldRewarded);
    EXPECT_TRUE(manager->IsRewardedAdReady()) << "the old rewarded ad can still be shown";
    h.RunFor(6);
    EXPECT_TRUE(manager->IsInterstitialReady());
    EXPECT_NE(manager->rewardedAd, oldRewarded);
}

// The log line for this case has no error text after it, unlike the "No fill." case, and the
// loading flag is cleared just the same.
TEST_F(AdsFixture, AnAnswerWithNeitherAdNorErrorIsAFailedLoad) {
    script.interstitial.fill = 0;
    script.interstitial.noFillIsEmpty = true;
    StartAndSettle();
    EXPECT_EQ(Count("Interstitial ad failed to load."), 1);
    EXPECT_FALSE(manager->IsInterstitialLoading);
}

TEST_F(AdsFixture, APrimaryInitialisationWithoutStatusMeansNoPrimaryRequestEver) {
    script.primaryInit.succeeds = false;
    // With no video to fall back on, the scene change has to take the path without an ad.
    script.otherPlacements.fill = 0;  // no scene-change video either
    StartAndSettle();
    EXPECT_TRUE(eng::Log::Contains("Mobile Ads initialization failed.", eng::LogLevel::Error));
    EXPECT_FALSE(manager->AdsInitComplete);
    manager->ShowBannerAds(BannerAnchor::UpperCenter);
    manager->RequestInterstitial();
    manager->RequestRewardedAd();
    manager->ShowInterstitialAds("MainScene");  // due, but nothing can be requested
    h.Step(3);
    // Counts cannot be negative, so a sum of zero means that each of the three is zero.
    EXPECT_EQ(Count("RequestBannerTop") + Count("RequestInterstitial") + Count("RequestRewardedAd"), 0);
    EXPECT_FALSE(manager->bannerViewTop);
    EXPECT_EQ(LoadsOf("MainScene"), 1) << "scene changes still happen";
}

TEST_F(AdsFixture, AFailedVideoInitialisationDisablesTheVideoNetworkForTheRun) {
    script.videoInit.succeeds = false;
    StartAndSettle();
    EXPECT_EQ(Count("Init Failed: [InternalError]: The network could not be reached."), 1);
    // Asks for initialisation a second time; the count of one below shows that the earlier failure
    // is remembered.
    manager->InitLumoAds();
    h.Step(2);
    EXPECT_EQ(Count("ads: video: initialising game 5184632"), 1) << "not tried again";
    EXPECT_FALSE(manager->IsVideoReady());
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    EXPECT_EQ(Count("LoadNonRewardedAd"), 0);
}

TEST_F(AdsFixture, TheVideoNetworkGetsTheAppPrivacyModeTheBuildsGameIdAndNoTestMode) {
    StartAndSettle();
    EXPECT_EQ(networks().videoMetaData["privacy"]["mode"], "app");
    EXPECT_EQ(networks().videoGameId, "5184632");
    EXPECT_FALSE(networks().videoTestMode);
    EXPECT_TRUE(manager->IsVideoReady());
    EXPECT_TRUE(manager->IsRewardedVideoReady());
    EXPECT_EQ(Count("Load Success: pawvellaVideo"), 1);
    EXPECT_EQ(Count("Load Success: pawvella"), 1);
}

TEST_F(AdsFixture, AVideoLoadFailureIsLoggedAndNotRetriedUntilAReload) {
    script.otherPlacements.fill = 0;
    StartAndSettle();
    EXPECT_EQ(Count("Load Failed: [NoFill:pawvellaVideo] No fill for placement pawvellaVideo."), 1);
    // Two seconds are twenty times the scripted load delay of 0.1 s, so an automatic retry would
    // have shown up in the count.
    h.RunFor(2);
    EXPECT_EQ(Count("LoadNonRewardedAd"), 1);
    // An explicit reload with the exact placement id is what brings the second load request.
    manager->ReloadLumoAds("pawvellaVideo");
    EXPECT_EQ(Count("LoadNonRewardedAd"), 2);
}

TEST_F(AdsFixture, ReloadingAnotherPlacementChangesNothing) {
    StartAndSettle();
    // Starting the manager fills the log, so it is emptied here. The final check then covers the
    // two reload calls alone.
    eng::Log::ClearCaptured();
    manager->ReloadLumoAds("somethingElse");
    manager->ReloadLumoAds("PawvellaVideo");  // placement ids compare exactly
    h.Step(2);
    EXPECT_TRUE(manager->IsLumoAdsReady);
    EXPECT_TRUE(manager->IsLumoRewardAdsReady);
    EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(AdsFixture, ShowingARewardedAdThatIsNotReadyOnlyLogs) {
    // The primary network's rewarded ad is left without fill, so the show call finds nothing to
    // open and no overlay may appear.
    script.rewarded.fill = 0;
    StartAndSettle();
    manager->ShowRewardedAd();
    EXPECT_EQ(Count("Rewarded ad is not ready yet"), 1);
    EXPECT_FALSE(networks().showing());
}

}  // namespace
}  // namespace cat::test
