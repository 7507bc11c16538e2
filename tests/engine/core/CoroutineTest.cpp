#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Host : public Behaviour {
    PAW_COMPONENT(Host)
};

Co SetAfter(WaitAwaiter wait, bool& flag) {
    co_await std::move(wait);
    flag = true;
}

Co Count(int& n) {
    for (;;) {
        ++n;
        co_await Wait::NextFrame();
    }
}

Co Inner(std::vector<int>& trace) {
    trace.push_back(1);
    co_await Wait::NextFrame();
    trace.push_back(2);
}

Co Outer(std::vector<int>& trace) {
    trace.push_back(0);
    co_await Inner(trace);
    trace.push_back(3);
}

class CoroutineTest : public ::testing::Test {
protected:
    test::GameHarness h;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(CoroutineTest, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsDoNot) {
    bool game = false, real = false;
    Time::timeScale(0);
    host->StartCoroutine(SetAfter(Wait::Seconds(0.5f), game));
    host->StartCoroutine(SetAfter(Wait::Realtime(0.5f), real));
    h.RunFor(1.0f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::timeScale(1);
    h.RunFor(0.45f);
    EXPECT_FALSE(game);
    h.RunFor(0.1f);
    EXPECT_TRUE(game);
}

TEST_F(CoroutineTest, SecondsWaitResumesOnTheFirstFrameAtOrPastTheDeadline) {
    bool done = false;
    host->StartCoroutine(SetAfter(Wait::Seconds(0.5f), done));
    h.Step(29);
    EXPECT_FALSE(done);
    h.Step(1);  // 30/60 s
    EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, NestedSequencesRunInlineAndContinueTheParent) {
    std::vector<int> trace;
    host->StartCoroutine(Outer(trace));
    EXPECT_EQ(trace, (std::vector<int>{0, 1})) << "a started sequence runs at once to its first wait";
    h.Step();
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(CoroutineTest, SequencesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    int n = 0;
    host->StartCoroutine(Count(n));
    h.Step(2);
    EXPECT_EQ(n, 3);
    host->gameObject().SetActive(false);
    h.Step(2);
    host->gameObject().SetActive(true);
    h.Step(2);
    EXPECT_EQ(n, 3) << "deactivation ended the sequence for good";

    host->StartCoroutine(Count(n));
    Object::Destroy(&host->gameObject());
    h.Step(3);
    EXPECT_EQ(n, 5) << "it still runs in the frame of the destroy call, not after";
    EXPECT_EQ(h.app().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, StopCoroutineAndStartOnInactiveObject) {
    int n = 0;
    CoHandle handle = host->StartCoroutine(Count(n));
    host->StopCoroutine(handle);
    h.Step(2);
    EXPECT_EQ(n, 1);
    host->gameObject().SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Count(n))) << "an inactive object cannot start sequences";
}

TEST_F(CoroutineTest, DelayedAndRepeatingCalls) {
    int once = 0, repeated = 0;
    host->Invoke([&] { ++once; }, 0.1f);
    host->InvokeRepeating([&] { ++repeated; }, 0.0f, 0.25f);
    h.RunFor(0.9f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);  // at 0, 0.25, 0.5 and 0.75
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    h.RunFor(1.0f);
    EXPECT_EQ(repeated, 4);
}

TEST(EventTest, HandlersMayUnsubscribeThemselvesAndOthersWhileRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    EventToken first = 0;
    first = event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });
    event.Raise(7);
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third 7", "third 8"}));
}

}  // namespace
}  // namespace eng
