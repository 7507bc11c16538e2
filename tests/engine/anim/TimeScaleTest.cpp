/*
 * Runs matching work on game time and on real time through a stretch with the time scale at 0, and
 * checks which of it moved. A frame is 1/64 s, so the expected animator times are frame counts
 * over 64. The time scale is static state and is set back to 1 before the last checks.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

class Stepper : public Behaviour {
    PAW_COMPONENT(Stepper)
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// flag is held by reference and must outlive the coroutine; the wait is taken by value, so it
// lives in the coroutine's frame.
Co SetAfter(WaitAwaiter wait, bool& flag) {
    co_await std::move(wait);
    flag = true;
}

class TimeScaleTest : public AnimFixture {};

// The panels that pause the game set the time scale to 0: what runs on game time stops, what
// runs on real time goes on.
TEST_F(TimeScaleTest, ZeroStopsGameTimeWorkAndLetsRealTimeWorkRunOn) {
    // A one-second clip makes normalizedTime equal to the seconds played, and it counts on past 1:
    // 68 frames read as 1.0625.
    const char* loop = R"({"layers": [{"states": [{"name": "Wag", "loop": true, "clip": {"length": 1}}]}]})";
    Animator* normal = AddAnimator(loop);
    auto* unscaledHost = h.Create("Unscaled");
    auto* unscaled = unscaledHost->AddComponent<Animator>();
    unscaled->runtimeAnimatorController = Controller(loop);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    auto* stepper = h.Create("Physics")->AddComponent<Stepper>();
    Transform& gameBox = h.Create("GameBox")->transform();
    Transform& realBox = h.Create("RealBox")->transform();
    bool gameWait = false, realWait = false;

    h.Step(4);
    const int stepsBefore = stepper->steps;
    Time::timeScale(0);
    Tween::Move(gameBox, {1, 0, 0}, 0.5f);
    Tween::Move(realBox, {1, 0, 0}, 0.5f).SetRealTime();
    stepper->StartCoroutine(SetAfter(Wait::Seconds(0.25f), gameWait));
    stepper->StartCoroutine(SetAfter(Wait::Realtime(0.25f), realWait));
    h.Step(64);  // one second of real time

    EXPECT_EQ(stepper->steps, stepsBefore);  // no fixed (physics) step
    EXPECT_NEAR(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.0f / 64, 1e-6);
    EXPECT_EQ(gameBox.position(), Vector3::zero());
    EXPECT_FALSE(gameWait);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 68.0f / 64, 1e-5);
    EXPECT_EQ(realBox.position(), Vector3(1, 0, 0));
    EXPECT_TRUE(realWait);

    // Held work resumes where it stopped and skips the paused second: 4 + 32 frames give 36/64.
    Time::timeScale(1);
    h.Step(32);
    EXPECT_GT(stepper->steps, stepsBefore);
    EXPECT_NEAR(normal->GetCurrentAnimatorStateInfo(0).normalizedTime, 36.0f / 64, 1e-5);
    EXPECT_EQ(gameBox.position(), Vector3(1, 0, 0));
    EXPECT_TRUE(gameWait);
}

}  // namespace
}  // namespace eng::test
