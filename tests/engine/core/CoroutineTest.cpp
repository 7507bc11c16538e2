/*
 * Checks when a suspended sequence resumes, what ends it, and where an exception thrown inside it
 * goes. The small coroutines at the top write to a trace, counter or flag owned by the test body;
 * a test starts them on a host object, steps the harness and compares what was written. Starting a
 * sequence runs it to its first wait inside the StartCoroutine call, so expected values include
 * that first stretch before a frame has passed. One harness step advances the clock by 1/60 s. The
 * last test covers event subscription and needs no harness.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

class Host : public Behaviour {
    PAW_COMPONENT(Host)
};

// The flag is held by reference across the wait, so it must live as long as the sequence can still
// resume. The awaiter is taken by value into the coroutine's own frame and moved from there.
Co SetAfter(WaitAwaiter wait, bool& flag) {
    co_await std::move(wait);
    flag = true;
}

// Counts before it waits, so n is 1 as soon as the sequence is started and 1 + k after k further
// frames.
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

Co ThrowAfterAFrame(std::vector<int>& trace) {
    trace.push_back(1);
    co_await Wait::NextFrame();
    throw std::runtime_error("bowl is empty");
}

Co CatchingParent(std::vector<int>& trace, std::string& caught) {
    trace.push_back(0);
    try {
        co_await ThrowAfterAFrame(trace);
        trace.push_back(99);  // never: the child did not finish
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
    trace.push_back(2);
    co_await Wait::NextFrame();
    trace.push_back(3);
}

Co NonCatchingParent(std::vector<int>& trace) {
    trace.push_back(0);
    co_await ThrowAfterAFrame(trace);
    trace.push_back(99);
}

Co Grandparent(std::vector<int>& trace) {
    co_await NonCatchingParent(trace);
    trace.push_back(98);
}

Co ThrowAtOnce() {
    throw std::runtime_error("thrown before any wait");
    // Not reached, but it makes the function a coroutine. Without it the throw would happen in a
    // plain call, before there was a Co to await.
    co_return;
}

Co ParentOfImmediateThrow(std::string& caught) {
    try {
        co_await ThrowAtOnce();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

Co CountFixedSteps(std::vector<int64_t>& steps, std::vector<bool>& insideStep) {
    for (;;) {
        co_await Wait::FixedStep();
        steps.push_back(Time::State().fixedStepCount);
        insideStep.push_back(Time::State().inFixedStep);
    }
}

Co UntilThenMark(const bool& ready, int64_t& resumedFrame) {
    // The predicate reads ready through a reference, so a change the test makes between frames is
    // seen at the next check.
    co_await Wait::Until([&] { return ready; });
    resumedFrame = Time::State().frameCount;
}

Co UntilWithThrowingPredicate(int& checks, std::string& caught) {
    try {
        co_await Wait::Until([&]() -> bool {
            if (++checks == 3) throw std::runtime_error("predicate failed");
            return false;
        });
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

class CoroutineTest : public ::testing::Test {
protected:
    // Must stay declared before host: members are initialised in this order, and creating the host
    // object needs the harness to exist.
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
    // The game-time wait has used up nothing while the scale was zero, so it still needs its full
    // 0.5 s: 0.45 is too short, 0.45 + 0.1 is past it.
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
    // One step brings both 2 and 3: when the child finishes, the parent goes on in the same frame.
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

    // The start takes n from 3 to 4, and the first of the three steps takes it to 5 before the
    // object is destroyed at the end of that frame.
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
    // Stops the repeating call, whose next run would fall due at 1.0 s, within the second that
    // follows.
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    h.RunFor(1.0f);
    EXPECT_EQ(repeated, 4);
}

TEST_F(CoroutineTest, AnExceptionInAnAwaitedSequenceComesOutOfTheParentsAwait) {
    std::vector<int> trace;
    std::string caught;
    host->StartCoroutine(CatchingParent(trace, caught));
    h.Step();
    EXPECT_EQ(caught, "bowl is empty");
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2})) << "the parent goes on after its catch, not after the await";
    h.Step();
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Log::ContainsFragment("uncaught")) << "a caught exception is not reported";

    // No step follows this start: the exception is thrown, handed to the parent and caught while
    // StartCoroutine is still running.
    std::string early;
    host->StartCoroutine(ParentOfImmediateThrow(early));
    EXPECT_EQ(early, "thrown before any wait") << "a child that throws before its first wait";
}

TEST_F(CoroutineTest, AnUncaughtExceptionStopsTheWholeSequenceAndIsLoggedWithItsObject) {
    std::vector<int> trace;
    int others = 0;
    host->StartCoroutine(Count(others));
    CoHandle handle = host->StartCoroutine(Grandparent(trace));
    // The throw comes in the first step. The other two show that nothing in the chain resumes
    // later, and they bring the counter to 1 + 3 = 4.
    EXPECT_NO_THROW(h.Step(3)) << "the exception never reaches the frame loop";
    EXPECT_EQ(trace, (std::vector<int>{0, 1})) << "neither the parent nor the grandparent went on";
    EXPECT_FALSE(h.app().coroutines().IsRunning(handle));
    EXPECT_TRUE(Log::Contains("sequence on 'host' stopped by an uncaught exception: bowl is empty", LogLevel::Error));
    EXPECT_EQ(others, 4) << "other sequences of the same object keep running";
    EXPECT_EQ(h.app().coroutines().Count(), 1u);
}

TEST_F(CoroutineTest, UntilChecksEachFrameAfterTheOneItStartedAndResumesInTheFrameItHolds) {
    bool ready = true;
    int64_t resumedFrame = -1;
    const int64_t start = Time::State().frameCount;
    host->StartCoroutine(UntilThenMark(ready, resumedFrame));
    EXPECT_EQ(resumedFrame, -1) << "a true predicate still waits for the next frame";
    h.Step();
    EXPECT_EQ(resumedFrame, start + 1);

    ready = false;
    resumedFrame = -1;
    host->StartCoroutine(UntilThenMark(ready, resumedFrame));
    h.Step(5);
    EXPECT_EQ(resumedFrame, -1);
    ready = true;
    const int64_t frameWhenReady = Time::State().frameCount;
    h.Step();
    EXPECT_EQ(resumedFrame, frameWhenReady + 1);
}

TEST_F(CoroutineTest, AThrowingUntilPredicateThrowsOutOfItsAwait) {
    int checks = 0;
    std::string caught;
    CoHandle handle = host->StartCoroutine(UntilWithThrowingPredicate(checks, caught));
    // The third step makes the third check, which throws. The two steps after it would expose a
    // further check.
    EXPECT_NO_THROW(h.Step(5));
    EXPECT_EQ(checks, 3) << "the predicate is not asked again once it threw";
    EXPECT_EQ(caught, "predicate failed");
    EXPECT_FALSE(h.app().coroutines().IsRunning(handle));
}

TEST_F(CoroutineTest, FixedStepWaitResumesOncePerFixedStepInsideTheStep) {
    Time::fixedDeltaTime(0.02f);
    std::vector<int64_t> steps;
    std::vector<bool> insideStep;
    host->StartCoroutine(CountFixedSteps(steps, insideStep));
    const int64_t first = Time::State().fixedStepCount;
    h.RunFor(1.0f);
    const int64_t last = Time::State().fixedStepCount;
    // One second holds 50 steps of 0.02 s; the bound of 49 tolerates a step that floating-point
    // rounding pushes past the end.
    ASSERT_GE(last - first, 49);
    ASSERT_EQ(static_cast<int64_t>(steps.size()), last - first) << "one resume per fixed step, none skipped";
    for (size_t i = 0; i < steps.size(); ++i) {
        // The step counter has already moved on when the wait resumes, so the first entry is first
        // + 1, not first.
        EXPECT_EQ(steps[i], first + 1 + static_cast<int64_t>(i));
        EXPECT_TRUE(insideStep[i]);
    }
}

TEST(EventTest, HandlersMayUnsubscribeThemselvesAndOthersWhileRaised) {
    Event<int> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    EventToken first = 0;
    // Both tokens are captured by reference because they receive their values after this lambda is
    // built; the handler reads them when the event is raised.
    first = event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });
    // The first handler removes second while this raise is still running, so second misses even
    // the 7, but third is still reached.
    event.Raise(7);
    event.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third 7", "third 8"}));
}

}  // namespace
}  // namespace eng
