// The cat's touch reactions, actions, entry, sleep face and may-speak test, played on the real
// animator controller of the cat.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/ui/Button.h"
#include "tests/game/character/CatFixture.h"

namespace cat::test {
namespace {

using Touches = CatFixture;

// Calls the cat controller's public methods directly and reads the result from the animator, the
// sound source and the voice repeat. The test groups are aliases of one fixture, so each test gets
// its own freshly loaded scene with the entry still running. Most tests therefore call SettleIdle
// first, as touches during the entry are dropped. A request sets parameters, clip and repeat state
// within the call, but the animator needs frames to fade into the new state, which is why Frames
// stands between the two kinds of check.
struct TouchCase {
    int type;
    const char* state;
    int sound;  // index into TouchActions
};

TEST_F(Touches, EachTouchTypePlaysItsReactionAndSoundAndCutsTheRepeatShort) {
    // The last number is a zero-based index. It equals the type minus one for the four body parts,
    // but both swipes, types 5 and 6, share sound 4.
    const TouchCase cases[] = {{1, "TouchHead", 0},     {2, "TouchBelly", 1}, {3, "TouchLeftFoot", 2},
                               {4, "TouchRightFoot", 3}, {5, "SwipeLeft", 4},  {6, "SwipeRight", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one cat, so each waits for the previous reaction to end. SettleIdle also
        // requires the repeat to be Idle, which proves that the PlayAction seen below comes from
        // this touch.
        SettleIdle();
        controller->ClickPartsAni(c.type);
        EXPECT_EQ(animator->GetInteger("TouchType"), c.type);
        EXPECT_TRUE(animator->GetBool("EnterTouch"));
        EXPECT_EQ(audio->clip, controller->TouchActions[static_cast<size_t>(c.sound)]);
        EXPECT_TRUE(audio->isPlaying());
        EXPECT_EQ(repeat->currentState(), RepeatStates::PlayAction);
        Frames(2);
        // After two frames the fade may still be running, so the reaction is accepted as either
        // the next or the current state. Twelve frames later it has to be the current one.
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName(c.state) || State() == c.state);
        Frames(12);
        EXPECT_EQ(State(), c.state);
        EXPECT_TRUE(Tagged("PartsAni"));
        EXPECT_FALSE(controller->IsCanSpeak());
    }
}

TEST_F(Touches, TheRepeatResumesOnceTheReactionAndItsSoundAreOver) {
    SettleIdle();
    controller->ClickPartsAni(2);
    Frames(30);
    EXPECT_EQ(repeat->currentState(), RepeatStates::PlayAction);
    // Waits on the repeat alone and then checks sound and state, so a repeat that resumed before
    // the reaction was over would fail here. SettleIdle would hide that, because it waits for all
    // three.
    ASSERT_TRUE(room.RunUntil([&] { return repeat->currentState() == RepeatStates::Idle; }, 5.0f));
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_TRUE(Tagged("Idle"));
}

TEST_F(Touches, ASecondTouchDuringAReactionRestartsTheSoundAndSwitchesWithoutANewTrigger) {
    SettleIdle();
    controller->ClickPartsAni(1);
    Frames(30);
    ASSERT_EQ(State(), "TouchHead");
    const float before = audio->time();
    // Makes sure the first sound is well under way. Otherwise the later check for a time below
    // 0.05 could pass without a restart.
    ASSERT_GT(before, 0.2f);
    controller->ClickPartsAni(2);
    EXPECT_FALSE(animator->GetBool("EnterTouch")) << "a running reaction takes the new type by itself";
    EXPECT_EQ(animator->GetInteger("TouchType"), 2);
    EXPECT_EQ(audio->clip, controller->TouchActions[1]);
    EXPECT_LT(audio->time(), 0.05f) << "the sound starts over";
    Frames(20);
    EXPECT_EQ(State(), "TouchBelly");
}

TEST_F(Touches, AreIgnoredEntirelyDuringTheEntryAndDuringAnAction) {
    Frames(3);
    // So soon after loading, the entry may still be a set trigger, a fade or already the current
    // state, so any of the three counts.
    ASSERT_TRUE(animator->GetBool("EnterGame") || Tagged("EnterGame") ||
                animator->GetNextAnimatorStateInfo(0).IsTag("EnterGame"));
    Frames(10);
    ASSERT_TRUE(Tagged("EnterGame"));
    const auto greeting = audio->clip;
    controller->ClickPartsAni(1);
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    EXPECT_FALSE(animator->GetBool("EnterTouch"));
    EXPECT_EQ(audio->clip, greeting);

    SettleIdle();
    controller->ClickAniButton("3");
    // After one frame the action is only the fade's target. The touch has to be refused already
    // here, not just once action3 is the current state, which the second half checks.
    Frames(1);
    ASSERT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("BigAction")) << "fading into the action";
    controller->ClickPartsAni(2);
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    Frames(20);
    ASSERT_EQ(State(), "action3");
    controller->ClickPartsAni(4);
    EXPECT_EQ(animator->GetInteger("TouchType"), 0);
    EXPECT_FALSE(animator->GetBool("EnterTouch"));
    EXPECT_EQ(audio->clip, controller->BigActions[2]);
}

TEST_F(Touches, TheIdleSpotReceivesTheCatBeforeAReaction) {
    SettleIdle();
    // Moves the cat away from its spot first. The position is compared without a frame in between,
    // so the touch itself has to put the cat back.
    controller->transform().position(eng::Vector3{1.5f, 0, 2});
    controller->ClickPartsAni(1);
    EXPECT_EQ(controller->transform().position(), controller->PlayerPos->position());
}

using Actions = CatFixture;

TEST_F(Actions, EachButtonPlaysItsActionAndSoundAndTellsTheListeners) {
    std::vector<int> raised;
    controller->MoveComplete.Subscribe([&](eng::Object*, int n) { raised.push_back(n); });
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        SettleIdle();
        controller->ClickAniButton(std::to_string(n));
        EXPECT_EQ(animator->GetInteger("ActionType"), n);
        EXPECT_EQ(audio->clip, controller->BigActions[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(repeat->currentState(), RepeatStates::PlayAction);
        // No frame has run since the click, so the listeners are told within the call. The list
        // keeps growing over the loop, hence the look at its last entry only.
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), n);
        Frames(20);
        EXPECT_EQ(State(), "action" + std::to_string(n));
        EXPECT_TRUE(Tagged("BigAction"));
    }
}

TEST_F(Actions, RequestingThePlayingActionNeitherResetsItNorReplaysItsSound) {
    SettleIdle();
    std::vector<int> raised;
    controller->MoveComplete.Subscribe([&](eng::Object*, int n) { raised.push_back(n); });
    controller->ClickAniButton("3");
    Frames(40);
    ASSERT_EQ(State(), "action3");
    const float soundAt = audio->time();
    // ActionType would read 3 whether or not the second request wrote it. With 0 in its place, a
    // repeated write would show up as 3.
    animator->SetInteger("ActionType", 0);  // shows whether the request writes it again
    controller->ClickAniButton("3");
    EXPECT_EQ(animator->GetInteger("ActionType"), 0);
    EXPECT_FALSE(animator->GetBool("EnterAction")) << "no trigger in a BigAction state";
    EXPECT_GE(audio->time(), soundAt) << "the sound goes on";
    EXPECT_EQ(raised, std::vector<int>{3});
}

TEST_F(Actions, WithoutAnAdManagerTheCounterGrowsAndEveryActionStartsAtOnce) {
    SettleIdle();
    ASSERT_EQ(PlayerPrefsKey::ClickButtonTimes, 0);
    ASSERT_EQ(PlayerPrefsKey::ShowAdsTimes, 1);
    controller->ClickAniButton("1");
    EXPECT_EQ(PlayerPrefsKey::ClickButtonTimes, 1) << "the first request is due an ad (1 >= 2 x 1 - 1)";
    EXPECT_EQ(animator->GetInteger("ActionType"), 1);
    Frames(200);
    SettleIdle();
    controller->ClickAniButton("2");
    // With no ad shown, nothing resets the counter and the limit stays at 2 x 1 - 1 = 1. The
    // second request is therefore due as well (2 >= 1), and still starts at once.
    EXPECT_EQ(PlayerPrefsKey::ClickButtonTimes, 2);
    EXPECT_EQ(PlayerPrefsKey::ShowAdsTimes, 1) << "no ad was shown";
    EXPECT_EQ(animator->GetInteger("ActionType"), 2);
}

TEST_F(Actions, AButtonTextThatIsNoActionIsRefusedWithAWarning) {
    SettleIdle();
    // "0" and "6" lie just outside the valid 1 to 5, and "3a" catches a parser that would stop
    // after the leading digit. A refused text must also leave the repeat alone, not only the
    // animator.
    for (const char* text : {"0", "6", "x", "", "3a"}) {
        controller->ClickAniButton(text);
        EXPECT_EQ(animator->GetInteger("ActionType"), 0) << text;
        EXPECT_EQ(repeat->currentState(), RepeatStates::Idle) << text;
    }
    bool warned = false;
    for (const auto& e : eng::Log::Captured()) warned |= e.text.find("no action \"6\"") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(Actions, TheActionButtonsOfTheSceneReachTheController) {
    SettleIdle();
    auto* button = eng::GameObject::Find("ActionCanvas/SafeArea/Actions/Action4");
    ASSERT_NE(button, nullptr);
    button->GetComponent<eng::Button>()->Press();
    EXPECT_EQ(controller->actionName, "4");
    EXPECT_EQ(animator->GetInteger("ActionType"), 4);
}

using Entry = CatFixture;

TEST_F(Entry, TheCatComesInGreetsAndHandsOverAtTheEnd) {
    // The entry ran while the scene loaded: the cat is back at its start and the greeting plays.
    EXPECT_EQ(controller->transform().localPosition(), controller->startPosition);
    Frames(3);
    // Index 5 is the greeting; the touch reactions use 0 to 4.
    EXPECT_EQ(audio->clip, controller->TouchActions[5]);
    EXPECT_EQ(repeat->currentState(), RepeatStates::PlayAction);
    Frames(10);
    EXPECT_TRUE(Tagged("EnterGame"));
    // This is the hand-over check itself: SettleIdle fails unless the cat is idle and silent and
    // the repeat listens again within its time limit.
    SettleIdle();
}

TEST_F(Entry, ReenablingTheCatRaisesMinusOneAndReturnsItToItsStart) {
    SettleIdle();
    std::vector<int> raised;
    // Subscribed after the first entry has ended, so the single -1 expected below can only come
    // from the re-enabling. It is checked before a frame runs, as is the position.
    controller->MoveComplete.Subscribe([&](eng::Object*, int n) { raised.push_back(n); });
    controller->transform().localPosition(eng::Vector3{2, 0, 2});
    controller->gameObject().SetActive(false);
    controller->gameObject().SetActive(true);
    EXPECT_EQ(raised, std::vector<int>{-1});
    EXPECT_EQ(controller->transform().localPosition(), controller->startPosition);
    Frames(15);
    EXPECT_TRUE(Tagged("EnterGame"));
}

TEST_F(Entry, InTheKitchenTheCatComesInWithoutAGreeting) {
    SettleIdle();
    controller->CurrentScene = SceneType::KitchenRoom;
    controller->enabled(false);
    // Clears the greeting left over from the first entry, so that a clip found afterwards would
    // have to come from this one. The scene type is set earlier because enabling the component
    // starts the entry.
    audio->clip = nullptr;
    controller->enabled(true);
    Frames(5);
    EXPECT_EQ(audio->clip, nullptr);
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(Entry, MoveCompleteSurvivesHandlersThatChangeTheListDuringTheRaise) {
    std::vector<std::string> calls;
    // Declared ahead of the handler, which captures it by reference and reads it only during a
    // raise, when Subscribe has already returned the token.
    eng::EventToken self{};
    self = controller->MoveComplete.Subscribe([&](eng::Object*, int) {
        calls.push_back("once");
        controller->MoveComplete.Unsubscribe(self);
        controller->MoveComplete.Subscribe([&](eng::Object*, int) { calls.push_back("late"); });
    });
    controller->MoveComplete.Subscribe([&](eng::Object*, int) { calls.push_back("steady"); });
    // The first raise calls "once" and "steady": removing a handler must not skip the next one,
    // and "late" must wait although it was added meanwhile. The second raise calls "steady" and
    // then "late".
    controller->MoveComplete.Raise(controller, 1);
    controller->MoveComplete.Raise(controller, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "steady", "steady", "late"}));
}

using Face = CatFixture;

TEST_F(Face, TheSleepingFaceUsesTheShapeOfTheCatType) {
    struct Case {
        PlayerType type;
        int shape;  // -1: this type has none
    };
    const Case cases[] = {{PlayerType::WhiteCat, 1}, {PlayerType::BlackCat, 1}, {PlayerType::GrayCat, 0},
                          {PlayerType::YellowCat, -1}, {PlayerType::Other, -1}};
    auto* face = controller->BlendShapes.get();
    ASSERT_NE(face, nullptr);
    ASSERT_GE(face->sharedMesh()->blendShapeCount(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        controller->CurrentPlayerType = c.type;
        face->SetBlendShapeWeight(0, 0);
        face->SetBlendShapeWeight(1, 0);
        controller->EnterSleep();
        // For GrayCat, shape 0 has to read 100 and shape 1 has to read 0. A type marked -1 matches
        // neither index, so both weights have to stay 0.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(face->GetBlendShapeWeight(i), i == c.shape ? 100.0f : 0.0f);
        controller->ExitSleep();
        EXPECT_EQ(face->GetBlendShapeWeight(1), 0.0f);
        EXPECT_EQ(face->GetBlendShapeWeight(0), 0.0f);
    }
}

TEST_F(Face, AnActionWakesTheCat) {
    SettleIdle();
    controller->EnterSleep();
    // Relies on the scene's cat being of a type that sleeps with shape 1; with a GrayCat this
    // assertion would stop the test.
    ASSERT_EQ(controller->BlendShapes->GetBlendShapeWeight(1), 100.0f);
    controller->ClickAniButton("2");
    EXPECT_EQ(controller->BlendShapes->GetBlendShapeWeight(1), 0.0f);
}

using MaySpeak = CatFixture;

TEST_F(MaySpeak, FollowsTheSoundAndTheStateTags) {
    SettleIdle();
    EXPECT_TRUE(controller->IsCanSpeak()) << "idle";
    controller->SetListenState(true);
    EXPECT_TRUE(animator->GetBool("Listen"));
    Frames(20);
    EXPECT_EQ(State(), "Listen");
    EXPECT_TRUE(controller->IsCanSpeak()) << "listening counts as idle";
    controller->SetListenState(false);
    controller->SetSpeakState(true);
    Frames(20);
    EXPECT_EQ(State(), "Talk");
    EXPECT_TRUE(controller->IsCanSpeak()) << "talking";
    controller->SetSpeakState(false);
    animator->SetFloat("MoveSpeed", 1);
    Frames(30);
    EXPECT_TRUE(Tagged("Run"));
    EXPECT_FALSE(controller->IsCanSpeak()) << "running";
    animator->SetFloat("MoveSpeed", 0);
    // Waits until running is over, so that the final refusal is due to the sound and not to the
    // Run tag.
    ASSERT_TRUE(room.RunUntil([&] { return State() == "Idle"; }, 2.0f));
    controller->PlayAudio(controller->TouchActions[0], true, false);
    EXPECT_FALSE(controller->IsCanSpeak()) << "its own sound plays";
}

TEST_F(MaySpeak, PlayAudioSkipsMissingClipsAndKeepsTheSameClipUnlessAskedToRepeat) {
    SettleIdle();
    // The second argument asks for a restart of the same clip and the third for a one-shot. A null
    // clip is skipped even when a restart is asked for.
    controller->PlayAudio(nullptr, true, false);
    EXPECT_FALSE(audio->isPlaying());
    const auto meow = controller->TouchActions[1];
    controller->PlayAudio(meow, false, false);
    Frames(10);
    const float t = audio->time();
    controller->PlayAudio(meow, false, false);
    EXPECT_GE(audio->time(), t) << "not restarted";
    controller->PlayAudio(meow, true, false);
    EXPECT_LT(audio->time(), 0.01f) << "restarted";
    controller->PlayAudio(controller->TouchActions[0], false, true);
    EXPECT_EQ(audio->clip, meow) << "a one-shot leaves the clip alone";
}

}  // namespace
}  // namespace cat::test

namespace cat::test {
namespace {

using Inspector = CatFixture;

TEST_F(Inspector, TheDumpShowsTheCatsStateTagAndParameters) {
    SettleIdle();
    controller->ClickPartsAni(3);
    // Gives the fade time to finish, so the dump names the reaction as the current state. By then
    // the transition has used up EnterTouch, while TouchType keeps its 3.
    Frames(20);
    const std::string dump = eng::SceneSerializer::Dump(controller->gameObject());
    EXPECT_NE(dump.find("\"currentState\": \"TouchLeftFoot\""), std::string::npos) << dump.substr(0, 600);
    EXPECT_NE(dump.find("\"currentTag\": \"PartsAni\""), std::string::npos);
    EXPECT_NE(dump.find("TouchType=3 EnterTouch=false"), std::string::npos);
    EXPECT_NE(dump.find("Grounded=true"), std::string::npos);
}

}  // namespace
}  // namespace cat::test
