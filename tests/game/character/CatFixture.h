#pragma once
// The cat of "MainScene" with its animator, controller, sounds and voice repeat, in a quiet room
// (the microphone is allowed and hears silence), stepped until the entry animation is over.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/voice/RepeatStateMachine.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MicFeeder.h"

namespace cat::test {

class CatFixture : public ::testing::Test {
protected:
    CatFixture() {
        RegisterGameComponents();
        h.LoadScene("MainScene");
        controller = eng::FindObjectOfType<PlayerAniController>();
        sounds = eng::FindObjectOfType<PlayerSoundControl>();
        repeat = eng::FindObjectOfType<RepeatStateMachine>();
        if (controller) {
            animator = controller->playerAni.get();
            audio = controller->AudioSet.get();
        }
    }
    void SetUp() override {
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(audio, nullptr);
        ASSERT_NE(repeat, nullptr);
    }

    // Steps until the cat stands idle and silent after its entry, and the repeat listens.
    void SettleIdle() {
        ASSERT_TRUE(room.RunUntil([&] {
            return State() == "Idle" && !audio->isPlaying() && repeat->currentState() == RepeatStates::Idle;
        }, 6.0f)) << "state " << State() << ", repeat " << static_cast<int>(repeat->currentState());
    }
    std::string State() const { return animator->GetCurrentStateName(0); }
    bool Tagged(const char* tag) const { return animator->GetCurrentAnimatorStateInfo(0).IsTag(tag); }
    void Frames(int n) { room.Step(n); }

    eng::test::GameHarness h;
    eng::test::MicFeeder room{h, 10000};
    PlayerAniController* controller = nullptr;
    PlayerSoundControl* sounds = nullptr;
    RepeatStateMachine* repeat = nullptr;
    eng::Animator* animator = nullptr;
    eng::AudioSource* audio = nullptr;
};

}  // namespace cat::test
