/*
 * Runs animators built from inline JSON controllers and checks which state they are in, how far it
 * has run and what their parameters and hooks report. A test puts an Animator on the rig, sets
 * parameters or asks for a state, lets time pass and then reads the result. Time passes either
 * through h.Step, in frames of 1/64 s, or through Advance, which makes one update of a chosen
 * length. Tests that build several animators in a loop destroy each one and step a frame before
 * the next, since they share the rig.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

// "Idle" (1 s, no loop) hands over to "Walk" (2 s) at three quarters, fading for 0.25 s.
const char* kExitTimeController = R"({
  "parameters": [{"name": "Go", "type": "Bool", "default": true}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
    {"name": "Idle", "tag": "Rest", "clip": {"length": 1}, "transitions": [
      {"to": "Walk", "exitTime": 0.75, "duration": 0.25, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
    {"name": "Walk", "tag": "Move", "clip": {"length": 2}, "loop": true}]}]})";

class AnimatorTest : public AnimFixture {};

TEST_F(AnimatorTest, ExitTimeStartsTheCrossFadeWhichEndsAfterItsDuration) {
    Animator* a = AddAnimator(kExitTimeController);
    // 47 / 64 = 0.734 is the last frame before the exit time; the 48th lands on 0.75 exactly,
    // because both numbers are exact in binary.
    h.Step(47);  // 0.734 s
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Outside a fade there is no next state, and the returned info says so through valid.
    EXPECT_FALSE(a->GetNextAnimatorStateInfo(0).valid);

    h.Step(1);  // 0.75 s: the fade begins
    ASSERT_TRUE(a->IsInTransition(0));
    AnimatorStateInfo next = a->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Walk"));
    EXPECT_TRUE(next.IsTag("Move"));
    EXPECT_FLOAT_EQ(next.length, 2.0f);

    // Idle has now run 56 / 64 = 0.875 s of its 1 s clip, while Walk has run 8 / 64 = 0.125 s of
    // its 2 s. Both states keep their own time during the fade, each measured against its own
    // length.
    h.Step(8);  // halfway through the fade
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f, 1e-5);
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f / 2, 1e-5);

    // Frame 64 is 0.25 s after the fade began, which is its whole duration. Walk becomes the
    // current state and keeps the 0.25 s it has already run instead of starting over.
    h.Step(8);  // 1.0 s: the fade is over
    EXPECT_FALSE(a->IsInTransition(0));
    AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(now.IsName("Walk"));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(now.IsName("Base Layer.Walk"));
    EXPECT_FALSE(now.IsTag("Rest"));
    EXPECT_NEAR(now.normalizedTime, 0.25f / 2, 1e-5);
}

TEST_F(AnimatorTest, AFrameThatOvershootsTheExitTimeCountsTheOvershootIntoTheFade) {
    Animator* a = AddAnimator(kExitTimeController);
    h.Step();  // the default state begins
    // The step above has already counted 1/64 s, so this brings Idle to 0.8 s. The fade should
    // have begun at 0.75, and Walk is credited with the 0.05 s in between.
    a->Advance(0.8f - 1.0f / 64);  // 0.8 s in: 0.05 s past the exit time
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.05f / 2, 1e-5);
    // Walk gets 0.05 + 0.5 = 0.55 s in total, which is more than the fade's 0.25. The time left
    // over after the fade is not lost: 0.55 / 2 = 0.275.
    a->Advance(0.5f);  // far past the end of the fade
    EXPECT_EQ(Current(a), "Walk");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.55f / 2, 1e-5);
}

TEST_F(AnimatorTest, ExitTimeWaitsForConditionsOnAStateThatDoesNotLoop) {
    Animator* a = AddAnimator(kExitTimeController);
    a->SetBool("Go", false);
    // 128 frames are 2 s on a 1 s clip. Normalized time goes on counting past 1 although the pose
    // is held, so the exit time of 0.75 stays passed.
    h.Step(128);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.9f);  // held on its last frame
    a->SetBool("Go", true);
    // Only the condition was missing, so the fade starts in the very next update.
    h.Step();
    EXPECT_TRUE(a->IsInTransition(0));
}

// "Sleep" ignores the trigger; "Idle" uses it.
const char* kTriggerController = R"({
  "parameters": [{"name": "Awake", "type": "Bool"}, {"name": "EnterTouch", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Sleep", "states": [
    {"name": "Sleep", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Awake", "mode": "True"}]}]},
    {"name": "Idle", "transitions": [{"to": "Touch", "conditions": [{"parameter": "EnterTouch", "mode": "Trigger"}]}]},
    {"name": "Touch", "tag": "PartsAni", "clip": {"length": 0.5},
     "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionThatTestsItFires) {
    Animator* a = AddAnimator(kTriggerController);
    a->SetTrigger("EnterTouch");
    h.Step(30);  // "Sleep" has no use for it
    EXPECT_EQ(Current(a), "Sleep");
    // GetBool also reads triggers, which lets a test see whether one is still waiting.
    EXPECT_TRUE(a->GetBool("EnterTouch"));

    a->SetBool("Awake", true);
    // The waiting trigger would already satisfy Idle's transition, but one update takes a single
    // transition, so Touch has to wait for the next frame.
    h.Step();  // Sleep -> Idle, one transition per frame
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_TRUE(a->GetBool("EnterTouch"));
    h.Step();  // Idle -> Touch uses it up
    EXPECT_EQ(Current(a), "Touch");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("PartsAni"));
    EXPECT_FALSE(a->GetBool("EnterTouch"));
}

TEST_F(AnimatorTest, ResetTriggerClearsATriggerNoTransitionUsed) {
    Animator* a = AddAnimator(kTriggerController);
    a->SetBool("Awake", true);
    h.Step();
    a->SetTrigger("EnterTouch");
    // Set and reset happen between two updates, so no transition ever sees the trigger, although
    // Idle, which is current by now, would use it.
    a->ResetTrigger("EnterTouch");
    h.Step(5);
    EXPECT_EQ(Current(a), "Idle");
}

// Any state leads to "Hit"; "Jump" may restart itself.
const char* kAnyStateController = R"({
  "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "Speed", "type": "Float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "anyState": [
      {"to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}], "canTransitionToSelf": false},
      {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}],
    "states": [
      {"name": "Idle", "clip": {"length": 1}, "loop": true,
       "transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
      {"name": "Walk", "clip": {"length": 1}, "loop": true},
      {"name": "Hit", "clip": {"length": 1}},
      {"name": "Jump", "clip": {"length": 1}}]}]})";

TEST_F(AnimatorTest, AnyStateTransitionsLeaveWhateverStateIsCurrent) {
    for (bool walking : {false, true}) {
        SCOPED_TRACE(walking ? "from Walk" : "from Idle");
        Animator* a = AddAnimator(kAnyStateController);
        a->SetFloat("Speed", walking ? 1.0f : 0.0f);
        // Gives the Speed condition time to act: 1 is above the threshold of 0.1 and leads to
        // Walk, while 0 stays in Idle.
        h.Step(3);
        EXPECT_EQ(Current(a), walking ? "Walk" : "Idle");
        a->SetTrigger("Hit");
        h.Step();
        EXPECT_EQ(Current(a), "Hit");
        // The step lets the destruction finish, so the next pass does not have two animators on
        // the rig.
        Object::Destroy(a);
        h.Step();
    }
}

TEST_F(AnimatorTest, AnAnyStateTransitionRestartsItsOwnStateOnlyWhenAllowed) {
    Animator* a = AddAnimator(kAnyStateController);
    a->SetTrigger("Hit");
    // The first of these frames enters Hit at time 0 and the other 15 advance it. The step after
    // the refused trigger makes 16 / 64, which shows that the state ran on without a restart.
    h.Step(16);
    a->SetTrigger("Hit");  // not to itself: the trigger waits
    h.Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 64, 1e-5);
    EXPECT_TRUE(a->GetBool("Hit"));

    // Left set, this trigger would fire as soon as Jump became current, since Hit is barred only
    // from leading to itself.
    a->ResetTrigger("Hit");
    a->SetTrigger("Jump");
    h.Step(16);
    a->SetTrigger("Jump");  // may restart itself
    h.Step();
    EXPECT_EQ(Current(a), "Jump");
    // Had Jump run on, this would read 16 / 64 = 0.25; the restart puts it back to 0 in the frame
    // in which it fires.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5);
}

TEST_F(AnimatorTest, ConditionModesCompareParametersAsTheirTypesDo) {
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        const char* set;  // parameter value as the game writes it
        bool fires;
    } cases[] = {
        {"Int", "Equals", 2, "2", true},        {"Int", "Equals", 2, "3", false},
        {"Int", "NotEqual", 2, "3", true},      {"Int", "NotEqual", 2, "2", false},
        {"Int", "Greater", 2, "3", true},       {"Int", "Greater", 2, "2", false},
        {"Int", "Less", 2, "1", true},          {"Int", "Less", 2, "2", false},
        {"Float", "Greater", 0.5f, "0.6", true}, {"Float", "Less", 0.5f, "0.6", false},
        {"Bool", "IfNot", 0, "false", true},    {"Bool", "If", 0, "false", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + c.set);
        // No default state is named, so the first one, A, is where the layer starts. The
        // transition has neither an exit time nor a duration, so its condition alone decides and
        // the switch is complete within one update.
        std::string json = std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type +
                           R"("}], "layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "conditions": [
                             {"parameter": "P", "mode": ")" + c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
                           R"(}]}]}, {"name": "B"}]}]})";
        Animator* a = AddAnimator(json);
        std::string type = c.type, value = c.set;
        if (type == "Int") a->SetInteger("P", std::stoi(value));
        if (type == "Float") a->SetFloat("P", std::stof(value));
        if (type == "Bool") a->SetBool("P", value == "true");
        // One Advance both starts the default state and tests its transitions, so no harness frame
        // is needed first.
        a->Advance(0.01f);
        EXPECT_EQ(Current(a), c.fires ? "B" : "A");
        Object::Destroy(a);
        h.Step();
    }
}

TEST_F(AnimatorTest, HashesReachTheSameParametersAndStatesAsNames) {
    Animator* a = AddAnimator(kAnyStateController);
    // Written by hash and read back by name, so both have to reach the same parameter.
    a->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Walk")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Swim")));
    a->Play(Animator::StringToHash("Jump"));
    h.Step();
    EXPECT_EQ(Current(a), "Jump");
}

TEST_F(AnimatorTest, AMissingParameterWarnsOnceAndReadsAsZero) {
    Animator* a = AddAnimator(kAnyStateController);
    a->SetInteger("TouchType", 3);
    a->SetInteger("TouchType", 4);
    // The writes did not create the parameter, so it still reads as 0.
    EXPECT_EQ(a->GetInteger("TouchType"), 0);
    EXPECT_EQ(a->GetBool("Speed"), false);  // a float asked for as a bool
    int warnings = 0;
    // Three calls above use the unknown name, and together they may leave only one matching line
    // in the log.
    for (auto& line : Log::Captured()) warnings += line.text.find("\"TouchType\" does not exist") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextUpdateAndCrossFadeBlendsIn) {
    Animator* a = AddAnimator(kAnyStateController);
    h.Step(10);
    a->Play("Walk", 0, 0.5f);
    EXPECT_EQ(Current(a), "Idle");  // takes effect in the animate phase
    h.Step();
    EXPECT_EQ(Current(a), "Walk");
    // The frame that carries out Play also advances the new state: 0.5 plus 1/64 of a 1 s clip. A
    // state entered through an instant transition reads 0 in its first frame instead.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 64, 1e-5);

    a->Play("Walk");  // already playing, no time given: nothing changes
    h.Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2.0f / 64, 1e-5);

    a->CrossFade("Idle", 0.25f);
    h.Step();
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // The fade lasts 0.25 s, or 16 frames. One has passed already, so these carry it beyond its
    // end.
    h.Step(16);
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, SpeedAndStateSpeedScaleStateTime) {
    Animator* a = AddAnimator(R"({"parameters": [{"name": "MoveSpeed", "type": "Float", "default": 1}],
      "layers": [{"states": [{"name": "Walk", "clip": {"length": 2}, "loop": true, "speed": 2, "speedParameter": "MoveSpeed"}]}]})");
    a->speed = 0.5f;
    a->SetFloat("MoveSpeed", 1.5f);
    h.Step(32);  // 0.5 s x 0.5 x 2 x 1.5 = 0.75 s of clip
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.375f, 1e-5);
    // The state's speed is 2 x 1.5 = 3; the animator's own 0.5 is not part of it.
    EXPECT_FLOAT_EQ(info.speed, 3.0f);
    // The reported length is the clip's 2 s divided by that speed of 3, not the clip's own length.
    EXPECT_NEAR(info.length, 2.0f / 3.0f, 1e-5);
}

TEST_F(AnimatorTest, StateHooksRunInOrderForCrossFadesAndInstantSwitches) {
    struct Case {
        float duration;
        std::vector<std::string> expected;
    } cases[] = {
        {0.0f, {"A enter", "A exit", "B enter"}},
        {0.25f, {"A enter", "B enter", "A exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Trace().clear();
        Animator* a = AddAnimator(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
            {"name": "A", "behaviours": [{"type": "TraceHook", "label": "A"}],
             "transitions": [{"to": "B", "duration": )" + std::to_string(c.duration) + R"(,
                              "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "B", "behaviours": [{"type": "TraceHook", "label": "B"}]}]}]})");
        // A has to be entered before the trigger is set, so that its enter call comes first in the
        // trace.
        h.Step(2);
        a->SetTrigger("Go");
        // The longer fade takes 0.25 s, or 16 frames, so 20 are enough for A's exit in both cases.
        h.Step(20);
        EXPECT_EQ(Trace(), c.expected);
        Object::Destroy(a);
        h.Step();
    }
}

TEST_F(AnimatorTest, UpdateHooksRunEveryFrameForBothStatesOfAFade) {
    Animator* a = AddAnimator(R"({"layers": [{"states": [
        {"name": "A", "clip": {"length": 1}, "behaviours": [{"type": "TraceHook", "label": "A", "traceUpdates": true}],
         "transitions": [{"to": "B", "exitTime": 0, "duration": 0.03125}]},
        {"name": "B", "behaviours": [{"type": "TraceHook", "label": "B", "traceUpdates": true}]}]}]})");
    // The fade of 0.03125 s is exactly 2 frames. The first frame passes exit time 0, enters B and
    // updates both states. The second completes the fade, so A gets its exit and no update. The
    // third has only B left to update.
    h.Step(3);
    std::vector<std::string> expected = {"A enter", "B enter", "A update", "B update",  // the fade starts
                                         "A exit",  "B update",                         // and ends
                                         "B update"};
    EXPECT_EQ(Trace(), expected);
    (void)a;
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaultState) {
    Animator* a = AddAnimator(kTriggerController);
    a->SetBool("Awake", true);
    h.Step(3);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_TRUE(a->isInitialized());
    // Deactivating the object drops the animator's running state at once, without waiting for a
    // frame.
    rig->SetActive(false);
    EXPECT_FALSE(a->isInitialized());
    // Activating starts it again within the same call. Parameters go back to their defaults as
    // well, so Awake is false and the animator would stay in Sleep; a game has to set its values
    // again.
    rig->SetActive(true);
    EXPECT_EQ(Current(a), "Sleep");
    EXPECT_FALSE(a->GetBool("Awake"));
}

TEST_F(AnimatorTest, ALayerOfItsOwnKeepsItsStatesAndWeight) {
    Animator* a = AddAnimator(R"({"parameters": [{"name": "Blink", "type": "Trigger"}], "layers": [
        {"name": "Base Layer", "states": [{"name": "Idle"}]},
        {"name": "Face", "weight": 0.5, "states": [{"name": "Open"}, {"name": "Shut"}],
         "anyState": [{"to": "Shut", "conditions": [{"parameter": "Blink", "mode": "If"}]}]}]})");
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Face"), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
    a->SetLayerWeight(0, 0.2f);  // the base layer always counts fully
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
    // Only Face tests Blink, so the trigger moves that layer from Open, its first state, to Shut
    // while the base layer stays where it is.
    a->SetTrigger("Blink");
    h.Step();
    EXPECT_EQ(Current(a, 0), "Idle");
    EXPECT_EQ(Current(a, 1), "Shut");
}

}  // namespace
}  // namespace eng::test
