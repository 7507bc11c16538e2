// Capturing an utterance and playing it back: the lead-in, the end of listening, the cap, the
// wrapped capture, the cut point in clip time and the wait for a quiet output.
#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/Assets.h"
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

using Utterance = RepeatFixture;

// The most samples the room delivers in one frame.
constexpr int kFrameSamples = kRate / 60 + 1;

// A word of 1 s should be recorded as about 2.3 s: 0.5 s of lead-in, the word and 0.8 s of quiet.
// The onset checks need the word to be heard in its first frame, so the deaf half second of Idle
// has to be over before Say.
TEST_F(Utterance, StartsHalfASecondBeforeDetectionAndEndsAfterPointEightQuietSeconds) {
    MakeMachine();
    SettleInIdle();
    const auto word = Sweep(300, 900, 1.0);
    room.Say(word);
    const float wordEnds = eng::Time::time() + 1.0f;
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 3.0f));
    const float listenAt = EnteredAt(RepeatStates::Listen);
    const float speakAt = EnteredAt(RepeatStates::Speak);

    // The window of 256 samples still holds the word one frame after it ends.
    EXPECT_GE(speakAt - wordEnds, 0.8f);
    EXPECT_LE(speakAt - wordEnds, 0.8f + 3 * kFrame);
    EXPECT_NEAR(machine->hadRecSecs(), 0.5f + (speakAt - listenAt), 1e-3f);
    // The buffer length is needed for an utterance whose end position is smaller than its start,
    // as in the wrapped test below.
    const int captured = UtteranceClipBuilder::UtteranceFrames(machine->recStartPos(), machine->recEndPos(),
                                                               listen->clip->samples());
    EXPECT_NEAR(captured, machine->hadRecSecs() * kRate, kFrameSamples);

    // The played clip: half a second before detection, then the word sample for sample.
    const auto clip = PlayedClip();
    ASSERT_EQ(voice->clip->name(), "audio");
    // The clip is as long as the whole capture buffer, not the utterance, so its length says
    // nothing about where playback should stop.
    ASSERT_EQ(clip.size(), listen->clip->data().size());
    // Detection comes after a frame's samples have arrived, so up to kFrameSamples of the word
    // already lie behind it. Counting back half a second therefore puts the onset at kRate / 2 or
    // slightly less.
    const int onset = FirstAbove(clip, 0.05f);
    EXPECT_LE(onset, kRate / 2);
    EXPECT_GE(onset, kRate / 2 - kFrameSamples);
    ASSERT_GE(onset, 0);
    EXPECT_TRUE(std::equal(word.begin(), word.end(), clip.begin() + onset));
    EXPECT_TRUE(voice->isPlaying()) << "an unwrapped utterance plays at once";
    EXPECT_EQ(FirstAbove(clip, 0.0f), onset) << "the lead-in is the quiet room before the word";
}

// The 20 s tone outlasts the cap, so 0.8 s of quiet cannot be what ends listening. The 14.4 s
// include the half second of lead-in, which leaves 14.4 - 0.5 = 13.9 s in Listen.
TEST_F(Utterance, NeverFallingQuietEndsAtTheCap) {
    MakeMachine();
    SettleInIdle();
    room.Say(Tone(440, 20.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 20.0f));
    EXPECT_GE(machine->hadRecSecs(), 14.4f);
    EXPECT_LT(machine->hadRecSecs(), 14.4f + kFrame + 1e-3f);
    EXPECT_NEAR(EnteredAt(RepeatStates::Speak) - EnteredAt(RepeatStates::Listen), 13.9f, kFrame + 1e-3f);
}

TEST_F(Utterance, WrappedAroundTheBufferEndPlaysPointThreeSecondsLaterAndContinuous) {
    MakeMachine();
    SettleInIdle(0.0f);
    const int frames = listen->clip->samples();
    // With at most a second of buffer left, the 1.5 s word must cross the end. The utterance
    // starts about 1.5 s before the end and, with 0.8 s of quiet, finishes about 1.3 s past it.
    ASSERT_TRUE(RunUntil([&] { return eng::Microphone::GetPosition("") >= frames - kRate; }, 25.0f));
    const auto word = Sweep(250, 1200, 1.5);
    room.Say(word);
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 4.0f));
    ASSERT_LT(machine->recEndPos(), machine->recStartPos()) << "the utterance spans the buffer's end";
    const float speakAt = EnteredAt(RepeatStates::Speak);
    EXPECT_FALSE(voice->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return voice->isPlaying(); }, 1.0f));
    const float delay = eng::Time::time() - speakAt;
    EXPECT_GE(delay, 0.3f - 1e-4f);
    EXPECT_LE(delay, 0.3f + 3 * kFrame);

    // The word comes out whole across the wrap point, sample for sample.
    const auto clip = PlayedClip();
    const int onset = FirstAbove(clip, 0.05f);
    ASSERT_GE(onset, 0);
    EXPECT_LE(onset, kRate / 2);
    EXPECT_GE(onset, kRate / 2 - kFrameSamples);
    // One sample lost or doubled where the two pieces join would shift the rest of the word and
    // fail this exact comparison.
    EXPECT_TRUE(std::equal(word.begin(), word.end(), clip.begin() + onset));
}

// Each test of this class runs once per playback pitch in the Pitches list below.
class CutPoint : public RepeatFixture, public ::testing::WithParamInterface<float> {};

// Worked through for the 1.2 s word: about 0.5 + 1.2 + 0.8 = 2.5 s are recorded and 0.8 / 3 =
// 0.267 s are cut, so playback ends near 2.233 s of clip time. That takes about 4.47 s at pitch
// 0.5 and 1.12 s at pitch 2.
TEST_P(CutPoint, PlaybackStopsAtTheUtteranceLessAThirdOfTheSilenceInClipTime) {
    const float pitch = GetParam();
    MakeMachine();
    voice->pitch = pitch;
    SettleInIdle();
    room.Say(Sweep(300, 700, 1.2));
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 3.0f));
    const float end = machine->PlaybackEnd();
    EXPECT_NEAR(end, machine->hadRecSecs() - 0.8f / 3, 1e-6f);
    const float playFrom = eng::Time::time();
    // The elapsed time is read right after this call, so PlaybackTimes has to step the game until
    // the voice stops.
    const auto times = PlaybackTimes();
    ASSERT_FALSE(times.empty());
    const float reached = *std::max_element(times.begin(), times.end());
    EXPECT_GE(reached, end);
    // Clip time advances by kFrame * pitch per frame, so the allowed overshoot grows with the
    // pitch: two frames are 1/15 s of clip at pitch 2.
    EXPECT_LE(reached, end + 2 * kFrame * pitch + 1e-3f);
    // The same point of the recording at any speed: it takes end / pitch seconds to get there.
    const float played = eng::Time::time() - playFrom;
    EXPECT_GE(played, end / pitch - kFrame);
    EXPECT_LE(played, end / pitch + 3 * kFrame);
    EXPECT_EQ(machine->currentState(), RepeatStates::Speak) << "then it waits a second for quiet";
}

INSTANTIATE_TEST_SUITE_P(Pitches, CutPoint, ::testing::Values(0.5f, 1.0f, 1.5f, 2.0f));

TEST_F(Utterance, BackToIdleOneSecondAfterTheStopWhenTheOutputIsQuiet) {
    MakeMachine();
    SettleInIdle();
    room.Say(Tone(500, 0.6));
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 3.0f));
    RunUntil([&] { return !voice->isPlaying(); }, 5.0f);
    const float stoppedAt = eng::Time::time();
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 3.0f));
    EXPECT_NEAR(EnteredAt(RepeatStates::Idle) - stoppedAt, 1.0f, 2 * kFrame);
    EXPECT_EQ(voice->clip, nullptr) << "entering Idle releases the played clip";
}

TEST_F(Utterance, WaitsUntilTheWatchedBinsOfTheOutputFallQuiet) {
    MakeMachine();
    SettleInIdle();
    // Music in the room's speakers, low enough to land in the watched bins.
    auto* radio = eng::GameObject::Create("Radio")->AddComponent<eng::AudioSource>();
    // The radio has to stay silent until the explicit Play below, once the cat is already in
    // Speak.
    radio->playOnAwake = false;
    // One second at 150 Hz is 150 whole cycles, so the loop joins without a click that would
    // spread into other bins.
    radio->clip = eng::AudioClip::Create("hum", kRate, 1, kRate);
    const auto hum = Tone(150, 1.0, 0.3f);
    radio->clip->SetData(hum, 0);
    radio->loop = true;

    room.Say(Tone(500, 0.6));
    ASSERT_TRUE(RunUntilState(RepeatStates::Speak, 3.0f));
    radio->Play();
    // At pitch 1 the repeat lasts about 0.5 + 0.6 + 0.8 - 0.267 = 1.63 s and the wait one more, so
    // without the music the cat would be Idle well before 5 s.
    RunFor(5.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Speak) << "the music keeps the cat waiting";
    float watched = 0;
    for (int bin : {0, 1, 2, 3, 60, 61, 62, 63}) watched += machine->lastSpectrum()[static_cast<size_t>(bin)];
    EXPECT_GE(watched, 0.01f);

    radio->Stop();
    // The one-second wait ran out long ago; only the loud output still held the cat, so it leaves
    // within a few frames.
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 3 * kFrame));
}

TEST_F(Utterance, AReverberatingVoiceIsWaitedOutBeforeListeningAgain) {
    // Plays one utterance through the named mixer group and returns the seconds from the voice's
    // stop to Idle.
    auto timeToIdle = [&](const char* voiceName) {
        voice->outputAudioMixerGroup = eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(voiceName));
        EXPECT_TRUE(voice->outputAudioMixerGroup) << voiceName;
        room.Say(Tone(344.5, 0.6, 0.9f));  // loud, and low enough for the watched bins
        EXPECT_TRUE(RunUntilState(RepeatStates::Speak, 3.0f));
        RunUntil([&] { return !voice->isPlaying(); }, 5.0f);
        const float stoppedAt = eng::Time::time();
        EXPECT_TRUE(RunUntilState(RepeatStates::Idle, 10.0f));
        // Gets past the deaf half second of Idle, so the next call's word is heard from its start.
        RunFor(1.0f);
        return EnteredAt(RepeatStates::Idle) - stoppedAt;
    };
    MakeMachine();
    SettleInIdle();
    // Common is the baseline without a long tail, and both runs use the same machine and tone, so
    // the difference comes from the mixer group.
    const float common = timeToIdle("Common");
    const float ghost = timeToIdle("Ghost");
    EXPECT_NEAR(common, 1.0f, 2 * kFrame);
    EXPECT_GT(ghost, common + 0.3f) << "the reverb's tail is still in the output";
}

}  // namespace
}  // namespace cat::test
