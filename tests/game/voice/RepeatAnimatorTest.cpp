// The repeat driving the cat's animator itself (no controller): the bools "Listen" and "Speak",
// the may-speak test from the state tags, and the bools cleared when the repeat stops.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Assets.h"
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

// Puts an animator with the cat's real controller asset on the cat before a test makes the
// machine, so the machine finds it there from its first frame. No ScriptedController is added, so
// the animator's state tags decide whether the cat may speak.
class RepeatAnimator : public RepeatFixture {
protected:
    RepeatAnimator() {
        animator = cat->AddComponent<eng::Animator>();
        animator->runtimeAnimatorController = eng::Assets::Load<eng::AnimatorController>("animators/Cat.json");
    }
    eng::Animator* animator = nullptr;
};

TEST_F(RepeatAnimator, AWordSetsListenThenSpeakOnTheCatsAnimator) {
    MakeMachine();
    ASSERT_TRUE(animator->runtimeAnimatorController);
    SettleInIdle();
    room.Say(Tone(400, 1.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 2.0f));
    EXPECT_TRUE(animator->GetBool("Listen"));
    // The bool changes at once, but the animator needs some frames to pass through the transition
    // into the matching state. The same wait follows the change to Speak below.
    RunFor(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Listen");
    ASSERT_TRUE(RunUntil([&] { return voice->isPlaying(); }, 4.0f));
    EXPECT_FALSE(animator->GetBool("Listen"));
    EXPECT_TRUE(animator->GetBool("Speak"));
    RunFor(0.3f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Talk");
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 5.0f));
    EXPECT_FALSE(animator->GetBool("Speak"));
}

TEST_F(RepeatAnimator, AStateTaggedNeitherIdleNorTalkKeepsTheCatBusy) {
    MakeMachine();
    SettleInIdle();
    // The number is set before the trigger, so that the transition already sees action 2 when it
    // fires.
    animator->SetInteger("ActionType", 2);
    animator->SetTrigger("EnterAction");
    RunFor(0.3f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("BigAction"));
    // The request alone would last one frame on a free cat. Here the "BigAction" tag holds the
    // machine in PlayAction until the animation returns by itself to a state tagged "Idle".
    machine->currentState(RepeatStates::PlayAction);
    RunFor(0.5f);
    EXPECT_EQ(machine->currentState(), RepeatStates::PlayAction);
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 5.0f));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
}

TEST_F(RepeatAnimator, StoppingTheRepeatClearsBothBools) {
    MakeMachine();
    SettleInIdle();
    // Both bools are raised by hand, a mix no normal utterance produces, to show that disabling
    // clears each of them whatever the machine was doing. It happens inside the call, without a
    // frame.
    animator->SetBool("Listen", true);
    animator->SetBool("Speak", true);
    machine->enabled(false);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    EXPECT_FALSE(animator->GetBool("Listen"));
    EXPECT_FALSE(animator->GetBool("Speak"));
}

}  // namespace
}  // namespace cat::test
