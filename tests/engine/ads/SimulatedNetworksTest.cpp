// The simulated networks as any game would meet them: answers after the scripted delay at the
// end of a frame, fill drawn from the script, one full-screen ad at a time shown once, listeners
// that are gone skipped, the overlay closed by a tap, banners as strips, one log line per event.
#include <gtest/gtest.h>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerStrip.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/PrimaryAds.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace eng::ads {
namespace {

// Records what the video network tells it.
struct RecordingListener : VideoAdInitListener, VideoAdLoadListener, VideoAdShowListener {
    // The three interfaces write into one list, so a test can check the order of init, load and
    // show answers against each other with a single comparison.
    std::vector<std::string> heard;
    void OnInitializationComplete() override { heard.push_back("init"); }
    void OnInitializationFailed(VideoAdInitializationError e, const std::string&) override {
        heard.push_back(std::string("init failed ") + NameOf(e));
    }
    void OnLumoAdsAdLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
    void OnLumoAdsFailedToLoad(const std::string& id, VideoAdLoadError e, const std::string&) override {
        heard.push_back("load failed " + id + " " + NameOf(e));
    }
    void OnLumoAdsShowFailure(const std::string& id, VideoAdShowError e, const std::string&) override {
        heard.push_back("show failed " + id + " " + NameOf(e));
    }
    void OnLumoAdsShowStart(const std::string& id) override { heard.push_back("start " + id); }
    void OnLumoAdsShowClick(const std::string& id) override { heard.push_back("click " + id); }
    void OnLumoAdsShowComplete(const std::string& id, VideoAdShowCompletion c) override {
        heard.push_back("complete " + id + " " + NameOf(c));
    }
};

// A test changes script first and then calls Use, which hands it to the networks; the constructor
// by itself applies nothing. The short timings set there are what the frame counts in the tests
// are worked out from.
class Networks : public ::testing::Test {
protected:
    Networks() {
        // With no delay on either initialisation, a single Step is enough to have its answer,
        // which VideoUp relies on.
        script.primaryInit.delay = 0;
        script.videoInit.delay = 0;
        script.interstitial.loadDelay = 0.5;
        script.interstitial.duration = 1;
        script.otherPlacements.loadDelay = 0.1;
        script.otherPlacements.duration = 1;
    }
    SimulatedAdNetworks& networks() { return SimulatedAdNetworks::Current(); }
    void Use() { networks().UseScript(script); }
    // Runs frames until the callback has stored an ad, and gives up after 2 seconds, well beyond
    // the scripted load delay of 0.5. A null result means that no ad arrived, so a test that goes
    // on to use the ad has to count on the fill being certain.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        std::shared_ptr<InterstitialAd> loaded;
        InterstitialAd::Load("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, const AdError*) { loaded = ad; });
        h.RunUntil([&] { return loaded != nullptr; }, 2);
        return loaded;
    }
    // Returns after the frame in which the network answers, so the listener has already heard
    // either "init" or "init failed" when the caller goes on.
    void VideoUp(RecordingListener& listener) {
        VideoAds::Initialize("123", false, &listener);
        h.Step();
    }

    test::GameHarness h;
    AdScript script;
};

TEST_F(Networks, ALoadIsAnsweredAtTheEndOfTheFrameItsDelayRunsOut) {
    Use();
    // No frame has the number -1, so this value means that the callback has not run yet.
    int answeredAt = -1;
    bool insideFrame = false;
    InterstitialAd::Load("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
        answeredAt = Time::frameCount();
        // True only if the callback brought an ad and a null error; which frame it came in is
        // checked through answeredAt.
        insideFrame = ad && !error;
    });
    // 0.45 s is 27 frames, three short of the 30 that the delay of 0.5 s takes. The next 0.1 s
    // brings the count to 33, so the answer has to fall between the two checks, and the stored
    // frame number tells exactly where.
    h.RunFor(0.45f);
    EXPECT_EQ(answeredAt, -1);
    h.RunFor(0.1f);
    EXPECT_EQ(answeredAt, 30) << "half a second at 60 frames a second";
    EXPECT_TRUE(insideFrame);
}

TEST_F(Networks, FillIsDrawnFromTheScriptsSeedSoARunRepeats) {
    // Applies the script again on each call, which starts the draws over from the given seed.
    // Without that, the second run with seed 3 would carry on from the first one's 40 draws
    // instead of repeating them.
    auto draws = [&](uint32_t seed) {
        script.seed = seed;
        script.interstitial.fill = 0.5;
        Use();
        std::string pattern;
        for (int i = 0; i < 40; ++i) pattern += networks().Fills(script.interstitial) ? '1' : '0';
        return pattern;
    };
    std::string first = draws(3);
    EXPECT_EQ(draws(3), first);
    EXPECT_NE(draws(4), first);
    // A fill of 0.5 over 40 draws should give about 20. The wide range of 9 to 31 rules out a
    // lopsided result without tying the test to one generator's exact sequence.
    size_t filled = static_cast<size_t>(std::count(first.begin(), first.end(), '1'));
    EXPECT_GT(filled, 8u);
    EXPECT_LT(filled, 32u);
}

TEST_F(Networks, AnInterstitialShowsOnceAndOnlyOneAdIsOnScreenAtATime) {
    Use();
    auto first = LoadInterstitial();
    auto second = LoadInterstitial();
    ASSERT_TRUE(first && second);
    std::vector<std::string> events;
    for (auto* ad : {first.get(), second.get()}) {
        // The handlers take a copy of this string because it ends with the loop pass, long before
        // an event fires; the events list outlives them and is taken by reference.
        std::string who = ad == first.get() ? "first " : "second ";
        ad->OnAdFullScreenContentOpened.Subscribe([&events, who] { events.push_back(who + "opened"); });
        ad->OnAdFullScreenContentClosed.Subscribe([&events, who] { events.push_back(who + "closed"); });
        ad->OnAdFullScreenContentFailed.Subscribe(
            [&events, who](const AdError& e) { events.push_back(who + "failed: " + e.GetMessage()); });
    }
    first->Show();
    // Show uses the ad up at once, before a frame has passed.
    EXPECT_FALSE(first->CanShowAd());
    // The second ad is loaded and unused, so the only thing that can refuse it is the first one on
    // screen.
    second->Show();
    h.Step();
    // The wait watches showing() and not the event list; the step after it leaves a frame for the
    // close to be reported before the next Show adds its own event.
    h.RunUntil([&] { return !networks().showing(); }, 3);
    h.Step();
    // The screen is free again, so this refusal comes from the ad being used up, and its message
    // differs from the one the second ad got.
    first->Show();
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first opened", "second failed: An ad is already showing.", "first closed",
                                                "first failed: The ad has already been shown."}));
}

TEST_F(Networks, ADestroyedAdReportsNothingMore) {
    Use();
    auto ad = LoadInterstitial();
    int events = 0;
    ad->OnAdFullScreenContentOpened.Subscribe([&] { ++events; });
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++events; });
    ad->Show();
    // Destroying in the same frame as Show means that even the opening goes unreported. The 2
    // seconds that follow outlast the ad's duration of 1, so a close would have shown up as well.
    ad->Destroy();
    h.RunFor(2);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(Networks, ARewardedAdGrantsItsRewardBeforeItCloses) {
    script.rewarded.loadDelay = 0;
    script.rewarded.duration = 1;
    script.rewarded.rewardAmount = 25;
    Use();
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit", AdRequest{}, [&](std::shared_ptr<RewardedAd> loaded, const AdError*) { ad = loaded; });
    h.Step();
    ASSERT_TRUE(ad);
    std::vector<std::string> order;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { order.push_back("closed"); });
    // The cast makes the text "25"; std::to_string on a floating-point amount would add decimals
    // and break the comparison.
    ad->Show([&](const Reward& reward) { order.push_back("reward " + std::to_string(static_cast<int>(reward.amount))); });
    // Longer than the duration of 1, so both the reward and the close have happened and only their
    // order is in question.
    h.RunFor(1.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"reward 25", "closed"}));
}

TEST_F(Networks, TheVideoNetworkAnswersItsListenersAndSkipsOnesThatAreGone) {
    script.placements["skipper"] = script.otherPlacements;
    // Watching 0.5 of a duration of 1 ends the show early, which is reported as Skipped.
    // "pawvella" has no entry of its own, falls under otherPlacements and runs to Completed.
    script.placements["skipper"].watch = 0.5;
    Use();
    RecordingListener listener;
    VideoAds::Load("early", &listener);  // before initialisation
    h.Step();
    VideoUp(listener);
    VideoAds::Show("pawvella", &listener);  // not loaded
    VideoAds::Load("pawvella", &listener);
    VideoAds::Load("skipper", &listener);
    // Both loads take 0.1, so they are answered before the first Show below.
    h.RunFor(0.2f);
    VideoAds::Show("pawvella", &listener);
    // Outlasts the first ad's duration of 1; a Show made while it was still running would meet an
    // occupied screen.
    h.RunFor(1.5f);
    VideoAds::Show("skipper", &listener);
    h.RunFor(1);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"load failed early InitializeFailed", "init", "show failed pawvella NotReady",
                                        "loaded pawvella", "loaded skipper", "start pawvella", "complete pawvella Completed",
                                        "start skipper", "complete skipper Skipped"}));

    auto gone = std::make_unique<RecordingListener>();
    // The load takes 0.1 and the listener is destroyed before a single frame runs, so the answer
    // is still on its way when its receiver goes.
    VideoAds::Load("pawvella", gone.get());
    gone.reset();
    h.RunFor(0.3f);  // the answer finds no listener and is dropped
    // The network keeps this flag itself, so the placement counts as loaded although nobody was
    // told.
    EXPECT_TRUE(networks().videoPlacementLoaded["pawvella"]);
}

TEST_F(Networks, AFailedVideoInitialisationIsReportedByItsErrorCode) {
    script.videoInit.succeeds = false;
    script.videoInit.error = VideoAdInitializationError::AdBlockerDetected;
    Use();
    RecordingListener listener;
    VideoUp(listener);
    // A load after a failed initialisation gets the same InitializeFailed answer as one made
    // before any initialisation.
    VideoAds::Load("pawvella", &listener);
    h.Step();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"init failed AdBlockerDetected", "load failed pawvella InitializeFailed"}));
    EXPECT_FALSE(VideoAds::IsInitialized());
}

TEST_F(Networks, ThePlayerClosesTheOverlayByTappingItsCloseControl) {
    h.platform().SetScreenSize(1080, 1920, 480);
    script.interstitial.watch = 1000;  // the simulated viewer never closes it
    Use();
    auto ad = LoadInterstitial();
    bool closed = false;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { closed = true; });
    ad->Show();
    h.Step(2);
    AdOverlay* overlay = networks().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(EventSystem::current(), nullptr) << "the overlay brings an event system where the scene has none";
    GameObject* close = nullptr;
    // The control is found by its name among the overlay's direct children; renaming it or nesting
    // it deeper leaves close null and stops the test at the assertion.
    for (Transform* child : overlay->transform().children())
        if (child->gameObject().name() == "Close") close = &child->gameObject();
    ASSERT_NE(close, nullptr);
    // The position goes to the input service unchanged, so this relies on the overlay's world
    // units being screen pixels.
    Vector3 centre = close->transform().position();
    auto& input = h.app().Service<InputService>();
    // Press and release come in separate frames at the same point, so the event system sees a
    // press and then a release on the control.
    input.TouchDown(0, {centre.x, centre.y});
    h.Step();
    input.TouchUp(0, {centre.x, centre.y});
    h.Step(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(networks().showing());
    h.Step();
    EXPECT_TRUE(FindObjectsOfType<AdOverlay>(true).empty()) << "the overlay is gone";
}

TEST_F(Networks, ABannerIsAStripOfItsHeightThatShowsHidesAndGoes) {
    h.platform().SetScreenSize(1080, 1920, 480);
    script.banner.loadDelay = 0;
    Use();
    auto banner = std::make_shared<BannerView>("unit", AdSize::Banner(), AdPosition::Bottom);
    int loaded = 0;
    banner->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
    banner->LoadAd(AdRequest{});
    h.Step();
    ASSERT_EQ(loaded, 1);
    auto strips = FindObjectsOfType<BannerStrip>(true);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_FALSE(strips[0]->top);
    // 480 dpi is 3 pixels per unit against the usual base of 160, and 50 x 3 = 150.
    EXPECT_EQ(strips[0]->heightInPixels, 150) << "50 units at 3 pixels each";
    EXPECT_TRUE(strips[0]->visible()) << "a loaded banner is on screen unless hidden";
    // Hide and Show act at once, with no frame in between, while the strip's removal after Destroy
    // is checked only a frame later. The pointer in strips must not be used after that, so the
    // last check searches again.
    banner->Hide();
    EXPECT_FALSE(strips[0]->visible());
    banner->Show();
    EXPECT_TRUE(strips[0]->visible());
    banner->Destroy();
    h.Step();
    EXPECT_TRUE(FindObjectsOfType<BannerStrip>(true).empty());
}

TEST_F(Networks, AdaptiveBannersFollowTheScreenWidthBetweenTheirLimits) {
    struct Case {
        int width, height;
        float dpi;
        int expectedHeight;
    };
    // In units of 160 dpi the widths are 1080 / 3 = 360, 720 / 2 = 360, 1600 / 2 = 800 and 320 / 1
    // = 320. The first two screens differ in pixels but not in units, and so share the height 56;
    // the other two give 90 and 50.
    const Case cases[] = {{1080, 1920, 480, 56}, {720, 1280, 320, 56}, {1600, 2560, 320, 90}, {320, 480, 160, 50}};
    for (const Case& c : cases) {
        h.platform().SetScreenSize(c.width, c.height, c.dpi);
        EXPECT_EQ(AdSize::AnchoredAdaptive(AdSize::FullWidth).height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

TEST_F(Networks, EveryEventOfTheNetworksIsOneLogLine) {
    Use();
    // Clearing after Use keeps set-up messages out. From here on every captured line is checked,
    // so a message from another part of the engine would fail the test too.
    Log::ClearCaptured();
    PrimaryAds::Initialize(nullptr);
    auto ad = LoadInterstitial();
    ad->Show();
    h.RunFor(2);
    // The loop below would pass without checking anything if nothing had been logged.
    ASSERT_FALSE(Log::Captured().empty());
    for (const auto& entry : Log::Captured()) {
        // rfind with position 0 can match only at the very start, so this tests for a prefix; the
        // text anywhere later gives npos.
        EXPECT_EQ(entry.text.rfind("ads: ", 0), 0u) << entry.text;
        EXPECT_EQ(entry.text.find('\n'), std::string::npos) << entry.text;
    }
    EXPECT_TRUE(Log::Contains("ads: interstitial: closed"));
}

}  // namespace
}  // namespace eng::ads
