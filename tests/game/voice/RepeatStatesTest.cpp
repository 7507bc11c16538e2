// How the machine is steered: PlayAction cut-ins, the cat controller's test and bools, the
// sticky Stop, Restart, pausing the app, deactivating the component, and a missing device.
#include "engine/audio/Microphone.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/PlatformService.h"
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

using States = RepeatFixture;

// A mono clip standing for the cat's own sound, at the rate of the test microphone: 1.0 s gives
// 10000 samples.
std::shared_ptr<eng::AudioClip> Meow(float seconds) {
    auto clip = eng::AudioClip::Create("meow", static_cast<int>(seconds * kRate), 1, kRate);
    clip->SetData(Tone(700, seconds, 0.5f), 0);
    return clip;
}

TEST_F(States, StartsBusyAndGoesIdleAsSoonAsTheCatIsFree) {
    MakeMachine(true);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    // Set before the first frame, so the machine starts with a busy cat and goes from Pause to
    // PlayAction. The microphone stays off until Idle is entered, which then opens a capture clip
    // of 20 * 10000 = 200000 samples.
    controller->canSpeak = false;
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::PlayAction);
    EXPECT_FALSE(eng::Microphone::IsRecording(""));
    controller->canSpeak = true;
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
    EXPECT_EQ(listen->clip->samples(), 20 * kRate);
    EXPECT_TRUE(eng::Log::Contains("Start Record 2"));
}

TEST_F(States, ACutInWhileListeningDropsTheUtteranceUntilTheControllerFreesTheCat) {
    MakeMachine(true);
    SettleInIdle();
    EXPECT_FALSE(controller->listen);
    // Three seconds of tone, so the word is still going on when the cut-in comes.
    room.Say(Tone(400, 3.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 1.0f));
    EXPECT_TRUE(controller->listen);

    machine->currentState(RepeatStates::PlayAction);  // a tap on the cat
    EXPECT_FALSE(controller->listen);
    EXPECT_FALSE(controller->speak);
    // Set before the next frame runs; with a free cat, that frame would already take the machine
    // back to Idle.
    controller->canSpeak = false;  // the touch reaction plays
    RunFor(1.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::PlayAction);
    EXPECT_FALSE(voice->isPlaying()) << "the dropped utterance is never played";
    controller->canSpeak = true;
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
}

// Unlike the cut-in above, nobody requests a state here: the machine asks the controller while it
// listens and gives up the utterance in the next frame.
TEST_F(States, ListeningFallsBackToPlayActionByItselfWhenTheCatIsBusy) {
    MakeMachine(true);
    SettleInIdle();
    room.Say(Tone(400, 2.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 1.0f));
    controller->canSpeak = false;
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::PlayAction);
    EXPECT_FALSE(controller->listen);
}

TEST_F(States, ACutInWhileTalkingStopsThePlaybackAndDropsTheSpeakBool) {
    MakeMachine(true);
    SettleInIdle();
    room.Say(Tone(400, 1.0));
    ASSERT_TRUE(RunUntil([&] { return voice->isPlaying(); }, 3.0f));
    EXPECT_TRUE(controller->speak);
    // The request itself stops the voice, drops the bool and resets the measured volume, so all
    // three are checked before any step. The controller still reports a free cat, and one frame is
    // therefore enough to reach Idle.
    machine->currentState(RepeatStates::PlayAction);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(controller->speak);
    EXPECT_EQ(machine->avgVol(), 0.0f);
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
}

TEST_F(States, ACutInDuringAWrappedCopyKeepsTheCatSilent) {
    MakeMachine(true);
    SettleInIdle(0.0f);
    const int frames = listen->clip->samples();
    // Waits until the capture is within its last second, at sample 190000 of 200000. The 1.5 s
    // word is 15000 samples long, so about 5000 of them land at the start of the clip again, and
    // the utterance has to be put together from both ends. The 25 s limit covers the 19 s this
    // takes.
    ASSERT_TRUE(RunUntil([&] { return eng::Microphone::GetPosition("") >= frames - kRate; }, 25.0f));
    room.Say(Tone(400, 1.5));
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 4.0f));
    ASSERT_FALSE(voice->isPlaying()) << "the wrapped copy takes three steps";
    // The cut-in falls between two copy steps, with the machine in Speak but the voice still
    // silent. The remaining steps must not start the playback afterwards, which the half second
    // below would reveal.
    controller->canSpeak = false;
    machine->currentState(RepeatStates::PlayAction);
    RunFor(0.5f);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(controller->speak);
}

TEST_F(States, WithoutAControllerTheCatsOwnSoundKeepsItBusy) {
    MakeMachine();
    SettleInIdle();
    sounds->clip = Meow(1.0f);
    machine->currentState(RepeatStates::PlayAction);
    // Started before the next frame, since without a controller or animator the playing sound is
    // all that keeps the machine in PlayAction.
    sounds->Play();
    RunFor(0.5f);
    EXPECT_EQ(machine->currentState(), RepeatStates::PlayAction);
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 1.0f));
    // The fixture notes a state at the end of a frame, so the entry is recorded up to one frame
    // after the request and the measured time may be that much shorter than the meow.
    EXPECT_GE(eng::Time::time() - EnteredAt(RepeatStates::PlayAction), 1.0f - kFrame);
}

TEST_F(States, RequestingTheCurrentStateDoesNothingButRestartReentersIdle) {
    MakeMachine();
    SettleInIdle();
    // The start time of Idle tells a real re-entry from an ignored request, as the state reads
    // Idle in both cases.
    const float idleStart = machine->idleStartTime();
    machine->currentState(RepeatStates::Idle);
    EXPECT_EQ(machine->idleStartTime(), idleStart);
    machine->currentState(RepeatStates::Restart);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_GT(machine->idleStartTime(), idleStart);
}

TEST_F(States, WithoutPermissionTheMachineStopsAndOnlyRestartLeavesStop) {
    auto& platform = h.platform();
    // Withdrawn before the machine is made, so its first attempt to record already finds no
    // permission and ends in Stop.
    platform.granted.erase(eng::Permissions::Microphone);
    MakeMachine(true);
    ASSERT_TRUE(RunUntilState(RepeatStates::Stop, 1.0f));
    EXPECT_FALSE(eng::Microphone::IsRecording(""));
    EXPECT_FALSE(eng::Log::Contains("Start Record 2"));

    // Every other request is tried from Stop, and each must be ignored; so must a word in the
    // room.
    for (RepeatStates request : {RepeatStates::PlayAction, RepeatStates::Idle, RepeatStates::Listen,
                                 RepeatStates::Speak, RepeatStates::Pause}) {
        machine->currentState(request);
        EXPECT_EQ(machine->currentState(), RepeatStates::Stop) << RepeatStateName(request);
    }
    room.Say(Tone(400, 1.0));
    RunFor(2.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Stop);

    // Restart tries again instead of simply leaving Stop: without the permission it ends in Stop
    // once more, and after the grant the same request reaches Idle and starts the microphone.
    machine->currentState(RepeatStates::Restart);
    EXPECT_EQ(machine->currentState(), RepeatStates::Stop) << "still no permission";
    platform.granted.insert(eng::Permissions::Microphone);
    machine->currentState(RepeatStates::Restart);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
    EXPECT_TRUE(eng::Log::Contains("Start Record 2"));
}

TEST_F(States, PausingTheAppEndsTheMicrophoneAndResumingListensAgain) {
    MakeMachine(true);
    SettleInIdle();
    room.Say(Tone(400, 2.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 1.0f));
    // Pausing takes effect inside the call, in the middle of an utterance: the capture ends and
    // its clip is released. The controller's listen bool is left set and is cleared when resuming
    // enters Idle.
    h.app().SetPaused(true);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    EXPECT_TRUE(machine->isPaused());
    EXPECT_TRUE(eng::Log::Contains(" ======= Enter Pause"));
    EXPECT_TRUE(eng::Log::Contains("End Record"));
    EXPECT_FALSE(eng::Microphone::IsRecording(""));
    EXPECT_EQ(listen->clip, nullptr);
    EXPECT_TRUE(controller->listen) << "the controller's bools wait for the next Idle";
    RunFor(1.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause) << "no per-frame work while paused";

    // "Start Record 2" was already logged when the machine first became idle, so the log is
    // emptied to make the checks below count for the resume alone.
    eng::Log::ClearCaptured();
    h.app().SetPaused(false);
    EXPECT_TRUE(eng::Log::Contains(" ======= Exit Pause"));
    EXPECT_FALSE(machine->isPaused());
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_FALSE(controller->listen);
    EXPECT_TRUE(eng::Log::Contains("Start Record 2"));
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
}

TEST_F(States, APauseAndResumeAlsoLeavesStop) {
    auto& platform = h.platform();
    platform.granted.erase(eng::Permissions::Microphone);
    MakeMachine();
    ASSERT_TRUE(RunUntilState(RepeatStates::Stop, 1.0f));
    // Pause as a request is ignored in Stop, but the app's own pause is not. Resuming then goes on
    // to Idle, which tries the microphone again and finds the new grant.
    h.app().SetPaused(true);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    platform.granted.insert(eng::Permissions::Microphone);  // granted in the system settings meanwhile
    h.app().SetPaused(false);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
}

TEST_F(States, DeactivatingStopsEverythingAndReactivatingWaitsForARequest) {
    MakeMachine();
    SettleInIdle();
    room.Say(Tone(400, 1.0));
    ASSERT_TRUE(RunUntil([&] { return voice->isPlaying(); }, 3.0f));
    // Disabled during playback, where there is most to undo: the voice stops and gives up its
    // clip, and the microphone ends.
    machine->enabled(false);
    EXPECT_FALSE(machine->isActive());
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->clip, nullptr);
    EXPECT_FALSE(eng::Microphone::IsRecording(""));
    EXPECT_TRUE(eng::Log::Contains("End Record"));

    eng::Log::ClearCaptured();
    h.app().SetPaused(true);  // an inactive machine ignores the app's pause
    h.app().SetPaused(false);
    EXPECT_FALSE(eng::Log::Contains(" ======= Enter Pause"));

    // Enabling alone does not start the repeat. The machine stays in Pause, with the microphone
    // off, until somebody requests a state; after PlayAction a free cat gets to Idle in one frame.
    machine->enabled(true);
    EXPECT_TRUE(machine->isActive());
    RunFor(1.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Pause);
    machine->currentState(RepeatStates::PlayAction);  // as the talking task does
    Step();
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
}

// The capture loops as the idle reset's does: a one-shot capture would stop once full and leave
// the cat deaf until the machine is reset.
TEST_F(States, ListeningWithTheMicrophoneOffStartsALoopingRecording) {
    MakeMachine();
    SettleInIdle();
    // Switching off and on again is a way to a machine that is active while its microphone is off,
    // since reactivating waits in Pause.
    machine->enabled(false);
    machine->enabled(true);
    ASSERT_FALSE(eng::Microphone::IsRecording(""));
    machine->currentState(RepeatStates::Listen);
    EXPECT_TRUE(eng::Log::Contains("Start Record"));
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
    EXPECT_EQ(listen->clip->samples(), 20 * kRate);
    // The recording has just begun, so there is no utterance yet: both its ends are at sample 0
    // and its length is 0 s.
    EXPECT_EQ(machine->recStartPos(), 0);
    EXPECT_EQ(machine->recEndPos(), 0);
    EXPECT_EQ(machine->hadRecSecs(), 0.0f);

    RunFor(25.0f);  // longer than the 20-second capture clip
    EXPECT_TRUE(eng::Microphone::IsRecording(""));
}

TEST_F(States, WithoutADeviceTheCatWaitsInIdle) {
    // Set before the machine is made, so it never sees a device. In contrast to a missing
    // permission this does not lead to Stop: the machine rests in Idle, logs no start of a
    // recording, and a word leaves the volume at 0.
    room.mic().SetAccess(eng::MicrophoneAccess::NoDevice);
    MakeMachine();
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 1.0f));
    room.Say(Tone(400, 1.0));
    RunFor(2.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
    EXPECT_FALSE(eng::Log::Contains("Start Record 2"));
    EXPECT_EQ(machine->avgVol(), 0.0f);
}

}  // namespace
}  // namespace cat::test
