// The close notifications: raised by the manager on the frame after the network's closed
// callback, never inside it, walking the subscriber list as it stood, so a continuation can
// unsubscribe itself.
#include "engine/ads/AdOverlay.h"
#include "tests/game/ads/AdsFixture.h"

namespace cat::test {
namespace {

// A caller's continuation: unsubscribes itself first thing, then notes the frame it ran in.
struct Continuation {
    eng::Event<>* event = nullptr;
    eng::EventToken token = 0;
    std::vector<int> ranAt;

    // The callback holds a pointer to this object, so the object must stay where it is and outlive
    // its subscription.
    void SubscribeTo(eng::Event<>& e) {
        event = &e;
        token = e.Subscribe([this] {
            // Unsubscribing while the event is being raised works only because the event walks the
            // list as it stood when the raise began.
            event->Unsubscribe(token);
            ranAt.push_back(eng::Time::frameCount());
        });
    }
};

// Gives the frame of the first matching line, or -1 if there is none. Handing in the lines in
// reverse order finds the latest match instead.
int FrameOfLog(const std::string& text, const std::vector<std::pair<std::string, int>>& lines) {
    for (const auto& [line, frame] : lines)
        if (line == text) return frame;
    return -1;
}

class CloseEvents : public AdsFixture {
protected:
    CloseEvents() {
        // The listener stores the frame next to each text, which is what lets a test compare when
        // two things were logged.
        eng::Log::SetListener([this](const eng::LogEntry& entry) { lines.push_back({entry.text, eng::Time::frameCount()}); });
    }
    // The listener refers to this fixture, so it has to be removed before the fixture goes away.
    ~CloseEvents() override { eng::Log::SetListener(nullptr); }
    std::vector<std::pair<std::string, int>> lines;
};

TEST_F(CloseEvents, AnInterstitialsContinuationRunsOnceOnTheFrameAfterTheClose) {
    StartAndSettle();
    Continuation first, second;
    first.SubscribeTo(manager->InterstitialClosed);
    second.SubscribeTo(manager->InterstitialClosed);
    ASSERT_TRUE(manager->IsInterstitialReady());
    manager->ShowInterstitial();
    WatchToTheEnd();
    h.Step(3);
    int closedAt = FrameOfLog("Interstitial ad closed.", lines);
    ASSERT_GT(closedAt, 0);
    // If the network logs the close in frame 100, both continuations must have run in frame 101
    // and only once.
    EXPECT_EQ(first.ranAt, (std::vector<int>{closedAt + 1}));
    EXPECT_EQ(second.ranAt, (std::vector<int>{closedAt + 1})) << "both ran although the first unsubscribed meanwhile";
    // Each continuation removed itself, so no subscriber may remain.
    EXPECT_TRUE(manager->InterstitialClosed.Empty());
    EXPECT_FALSE(manager->IsInterstitialClosed);
    // The list is reversed because start-up logged the same text earlier; the latest request is
    // the one that belongs to the close.
    EXPECT_EQ(FrameOfLog("RequestInterstitial", {lines.rbegin(), lines.rend()}), closedAt) << "a new one is asked for at once";

    // Shows a second interstitial, so that the event is raised again with nobody subscribed and a
    // leftover subscription would be noticed.
    ASSERT_TRUE(h.RunUntil([&] { return manager->IsInterstitialReady(); }, 2));
    manager->ShowInterstitial();
    WatchToTheEnd();
    h.Step(3);
    EXPECT_EQ(first.ranAt.size(), 1u) << "an unsubscribed continuation is not called again";
}

TEST(RewardedClose, IsRaisedEveryTimeAndTellsWhetherTheRewardWasGranted) {
    struct Case {
        std::optional<double> watch;  // when the viewer closes the ad; none: at its end
        bool rewarded;
    };
    // The ad runs for one second. Without a watch time it is seen to its end and grants the
    // reward; closed after 0.4 s it grants none, yet the close is still announced.
    for (const Case& c : {Case{std::nullopt, true}, Case{0.4, false}}) {
        SCOPED_TRACE(c.rewarded ? "watched to the end" : "closed early");
        AdsWorld run;
        run.script.rewarded.watch = c.watch;
        run.script.rewarded.rewardAmount = 10;
        run.StartAndSettle();
        Continuation continuation;
        continuation.SubscribeTo(run.manager->RewardAdClosed);
        ASSERT_TRUE(run.manager->IsRewardedAdReady());
        run.manager->ShowRewardedAd();
        run.WatchToTheEnd();
        run.h.Step(2);
        EXPECT_EQ(continuation.ranAt.size(), 1u);
        EXPECT_EQ(run.manager->IsRewardFinished, c.rewarded);
        EXPECT_EQ(AdsWorld::Count("Rewarded ad granted a reward: 10"), c.rewarded ? 1 : 0);
        EXPECT_EQ(AdsWorld::Count("Rewarded ad closed."), 1);
        EXPECT_FALSE(run.manager->IsRewardAdLoading && !run.manager->rewardedAd) << "a new one was requested";
        // One request came from the start and one followed the close, whether or not the reward
        // was granted.
        EXPECT_EQ(AdsWorld::Count("RequestRewardedAd"), 2);
    }
}

TEST_F(CloseEvents, TheInterstitialsEventsAreLoggedWithTheirTexts) {
    // The click has to fall within the ad's one second, or it would not be recorded.
    script.interstitial.click = 0.2;
    script.interstitial.paidValue = 2500;
    script.interstitial.currency = "EUR";
    StartAndSettle();
    manager->ShowInterstitial();
    WatchToTheEnd();
    h.Step();
    // Count compares whole lines, so changing a single character of these log texts in the manager
    // fails the test.
    for (const char* text : {"Interstitial ad opening.", "Interstitial ad recorded an impression.",
                             "Interstitial ad recorded a click.",
                             "Interstitial ad received a paid event. (currency: EUR, value: 2500", "Interstitial ad closed."})
        EXPECT_EQ(Count(text), 1) << text;
}

TEST_F(CloseEvents, ThePlayerClosesTheOverlayWithItsCloseControl) {
    script.interstitial.duration = 30;
    // Neither the 30 s running time nor the viewer's 1000 s can end the ad within the few frames
    // of this test, so only PressClose can have closed it.
    script.interstitial.watch = 1000;  // the simulated viewer would wait
    StartAndSettle();
    manager->ShowInterstitial();
    h.Step(2);
    eng::ads::AdOverlay* overlay = networks().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->countdownText(), "Ad ends in 30 s");
    overlay->PressClose();
    h.Step(3);
    EXPECT_FALSE(networks().showing());
    EXPECT_EQ(Count("Interstitial ad closed."), 1);
}

}  // namespace
}  // namespace cat::test
