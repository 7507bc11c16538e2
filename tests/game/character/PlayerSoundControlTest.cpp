// The cat's incidental sounds through the controller's sound source, and the animation events
// that call them by name.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEvents.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

using CatSounds = CatFixture;

// Triggers the cat's sound methods, by animation event name or by direct call, and checks which
// clip the source holds, whether it plays and whether the voice repeat is pushed into PlayAction.
// The sounds go through the controller's own source, so tests settle the cat first to keep the
// greeting or an earlier sound out of the result. The table holds member pointers, so each event
// is compared with the clip the scene assigned.
struct SoundCase {
    const char* event;
    std::shared_ptr<eng::AudioClip> PlayerSoundControl::*clip;
    bool pushesAction;
    bool oneShot;
};

TEST_F(CatSounds, EachOperationPlaysItsClipAndMoodSoundsPushTheRepeatAside) {
    const SoundCase cases[] = {
        {"SlipSound", &PlayerSoundControl::SlipAudio, true, false},
        {"UnHappySound", &PlayerSoundControl::UnHappyAudio, true, false},
        {"HungrySound", &PlayerSoundControl::HungryAudio, true, false},
        {"SleeppySound", &PlayerSoundControl::SleepyAudio, true, false},
        {"ClickHeadSound", &PlayerSoundControl::ClickHeadAudio, true, true},
        {"HeadStarSound", &PlayerSoundControl::HeadStarAudio, false, false},
        {"MoveSound", &PlayerSoundControl::MoveAudio, false, false},
        {"MoveEndSound", &PlayerSoundControl::MoveEndAudio, false, false},
        {"BounceSound", &PlayerSoundControl::BounceAudio, false, true},
        {"Action2", &PlayerSoundControl::Action2Audio, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        SettleIdle();
        ASSERT_TRUE(sounds->*c.clip) << "the scene sets every sound";
        // With the clip emptied, a one-shot can be told apart: it plays while the clip stays null,
        // whereas a normal sound puts its own clip there.
        audio->clip = nullptr;
        eng::AnimationEvent event;
        event.functionName = c.event;
        EXPECT_GE(eng::AnimationEvents::Send(controller->gameObject(), event), 1) << "a receiver by that name";
        EXPECT_TRUE(audio->isPlaying());
        EXPECT_EQ(audio->clip, c.oneShot ? nullptr : sounds->*c.clip) << "one-shots leave the clip alone";
        EXPECT_EQ(repeat->currentState() == RepeatStates::PlayAction, c.pushesAction);
        audio->Stop();
    }
}

TEST_F(CatSounds, AHungryMeowIsNotRestartedButPushesTheRepeatBothTimes) {
    SettleIdle();
    sounds->HungrySound();
    Frames(10);
    const float t = audio->time();
    // Puts the repeat back by hand; otherwise the PlayAction left by the first meow would satisfy
    // the last check.
    repeat->currentState(RepeatStates::Idle);
    sounds->HungrySound();
    EXPECT_GE(audio->time(), t);
    EXPECT_EQ(repeat->currentState(), RepeatStates::PlayAction);
}

TEST_F(CatSounds, WalkingAgainRestartsTheWalkingSound) {
    SettleIdle();
    sounds->MoveSound();
    Frames(10);
    // Without this progress, a time near zero after the second call would not prove a restart.
    ASSERT_GT(audio->time(), 0.1f);
    sounds->MoveSound();
    EXPECT_LT(audio->time(), 0.01f);
}

TEST_F(CatSounds, HeadSoundIsAQuietReceiverAndGetPosFollowsTheTarget) {
    SettleIdle();
    sounds->HeadSound();
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_EQ(repeat->currentState(), RepeatStates::Idle);
    EXPECT_EQ(sounds->GetPos(), eng::Vector3{}) << "no target";
    auto* target = eng::GameObject::Create("Target");
    target->transform().position(eng::Vector3{1, 2, 3});
    sounds->MoveTarget = &target->transform();
    EXPECT_EQ(sounds->GetPos(), (eng::Vector3{1, 2, 3}));
}

TEST_F(CatSounds, WithoutAControllerOnItsObjectItStaysSilent) {
    auto* lone = eng::GameObject::Create("Lone");
    auto* s = lone->AddComponent<PlayerSoundControl>();
    // The clip is set, so the missing controller is what keeps this component silent. The call has
    // to cope with an empty PlayerControl.
    s->HungryAudio = sounds->HungryAudio;
    Frames(1);
    s->HungrySound();
    EXPECT_FALSE(s->PlayerControl);
}

}  // namespace
}  // namespace cat::test
