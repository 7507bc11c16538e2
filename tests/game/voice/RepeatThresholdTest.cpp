// Loudness detection: the adaptive threshold and the deaf half second after entering Idle.
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

using Threshold = RepeatFixture;

TEST_F(Threshold, SilenceKeepsItAtTheFloorAndTheCatIdle) {
    MakeMachine();
    SettleInIdle(6.0f);
    EXPECT_FLOAT_EQ(machine->RecCurrent, 0.1f);
    for (float slot : machine->RecArray) EXPECT_FLOAT_EQ(slot, 0.1f);
    EXPECT_EQ(machine->AvgVol, 0.0f);
    EXPECT_EQ(changes.back().state, RepeatStates::Idle);
    EXPECT_TRUE(eng::Log::Contains("Start Record 2"));
}

TEST_F(Threshold, PeakOfTheLatestSamplesIsTheLoudness) {
    MakeMachine();
    SettleInIdle();
    // Quiet sound below the threshold: measured, but no listening.
    room.Say(Tone(300, 1.0, 0.08f));
    RunFor(0.5f);
    EXPECT_NEAR(machine->AvgVol, 0.08f, 0.002f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
}

// The threshold only rises through windows heard while listening: in Idle any louder frame
// starts listening at once, and the threshold is recomputed only when a window closes in Idle.
// A room with a steady 0.3 hum makes the cat listen to the hum and repeat it until a window
// closes on its first measured frame in Idle; the ring then holds the hum's peaks, the
// threshold is 0.3, the hum alone is not heard any more and a voice must peak above 0.3.
TEST_F(Threshold, SteadyNoiseRaisesItToTheNoisePeak) {
    MakeMachine();
    machine->Mic_Max_Rec_Sec = 2;  // short captures of the hum keep the test short
    room.Background([](int64_t i) { return (i % 2 ? 0.3f : -0.3f) * (i % 7 == 3 ? 1.0f : 0.5f); });
    SettleInIdle(0.0f);
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 1.0f)) << "the hum is louder than the first threshold";
    ASSERT_TRUE(RunUntil([&] { return machine->RecCurrent > 0.29f; }, 300.0f));
    EXPECT_FLOAT_EQ(machine->RecCurrent, 0.3f);
    for (float slot : machine->RecArray) EXPECT_FLOAT_EQ(slot, 0.3f);

    RunFor(3.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle) << "the hum alone is not heard any more";
    room.Say(Tone(500, 0.5, 0.05f));  // hum + voice peaks at 0.35
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 0.2f));
}

TEST_F(Threshold, ThresholdIsTheMeanOfTheLastFiveWindowMaxima) {
    MakeMachine();
    SettleInIdle();
    machine->RecArray = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    machine->SetRecCurrent();
    EXPECT_FLOAT_EQ(machine->RecCurrent, 0.3f);
    // The next quiet window puts the floor into the ring; the threshold follows in Idle.
    ASSERT_TRUE(RunUntil([&] { return machine->RecCurrent < 0.3f; }, 1.0f));
    float sum = 0;
    for (float slot : machine->RecArray) sum += slot;
    EXPECT_FLOAT_EQ(machine->RecCurrent, sum / 5);
}

TEST_F(Threshold, NoDetectionInTheFirstHalfSecondOfIdle) {
    MakeMachine();
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 2.0f));
    const float idleStart = machine->IdleStartTime;
    room.Say(Tone(400, 2.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 2.0f));
    const float heardAfter = EnteredAt(RepeatStates::Listen) - idleStart;
    EXPECT_GE(heardAfter, 0.5f);
    EXPECT_LT(heardAfter, 0.5f + 2 * kFrame);
}

}  // namespace
}  // namespace cat::test
