// Loudness detection: the adaptive threshold and the deaf half second after entering Idle.
#include "tests/game/voice/RepeatFixture.h"

namespace cat::test {
namespace {

using Threshold = RepeatFixture;

TEST_F(Threshold, SilenceKeepsItAtTheFloorAndTheCatIdle) {
    MakeMachine();
    SettleInIdle(6.0f);
    EXPECT_FLOAT_EQ(machine->recCurrent(), 0.1f);
    for (float slot : machine->recArray()) EXPECT_FLOAT_EQ(slot, 0.1f);
    EXPECT_EQ(machine->avgVol(), 0.0f);
    EXPECT_EQ(changes.back().state, RepeatStates::Idle);
    EXPECT_TRUE(eng::Log::Contains("Start Record 2"));
}

TEST_F(Threshold, PeakOfTheLatestSamplesIsTheLoudness) {
    MakeMachine();
    SettleInIdle();
    // Quiet sound below the threshold: measured, but no listening.
    room.Say(Tone(300, 1.0, 0.08f));
    RunFor(0.5f);
    EXPECT_NEAR(machine->avgVol(), 0.08f, 0.002f);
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
    ASSERT_TRUE(RunUntil([&] { return machine->recCurrent() > 0.29f; }, 300.0f));
    EXPECT_FLOAT_EQ(machine->recCurrent(), 0.3f);
    for (float slot : machine->recArray()) EXPECT_FLOAT_EQ(slot, 0.3f);

    RunFor(3.0f);
    EXPECT_EQ(machine->currentState(), RepeatStates::Idle) << "the hum alone is not heard any more";
    room.Say(Tone(500, 0.5, 0.05f));  // hum + voice peaks at 0.35
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 0.2f));
}

// After the hum, each quiet window pushes one floor value into the ring of five, so the
// threshold steps down from the hum's peak to the floor by a fifth of the gap at a time.
TEST_F(Threshold, ThresholdIsTheMeanOfTheLastFiveWindowMaxima) {
    MakeMachine();
    machine->Mic_Max_Rec_Sec = 2;
    room.Background([](int64_t i) { return (i % 2 ? 0.3f : -0.3f) * (i % 7 == 3 ? 1.0f : 0.5f); });
    SettleInIdle(0.0f);
    ASSERT_TRUE(RunUntil([&] { return machine->recCurrent() > 0.29f; }, 300.0f));
    room.Background([](int64_t) { return 0.0f; });
    std::vector<float> thresholds{machine->recCurrent()};
    ASSERT_TRUE(RunUntil(
        [&] {
            if (machine->recCurrent() != thresholds.back()) thresholds.push_back(machine->recCurrent());
            return thresholds.back() < 0.1001f;
        },
        10.0f));
    const std::vector<float> expected{0.3f, 0.26f, 0.22f, 0.18f, 0.14f, 0.1f};
    ASSERT_EQ(thresholds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(thresholds[i], expected[i], 1e-5f) << "step " << i;
    float sum = 0;
    for (float slot : machine->recArray()) sum += slot;
    EXPECT_FLOAT_EQ(machine->recCurrent(), sum / 5);
}

TEST_F(Threshold, NoDetectionInTheFirstHalfSecondOfIdle) {
    MakeMachine();
    ASSERT_TRUE(RunUntilState(RepeatStates::Idle, 2.0f));
    const float idleStart = machine->idleStartTime();
    room.Say(Tone(400, 2.0));
    ASSERT_TRUE(RunUntilState(RepeatStates::Listen, 2.0f));
    const float heardAfter = EnteredAt(RepeatStates::Listen) - idleStart;
    EXPECT_GE(heardAfter, 0.5f);
    EXPECT_LT(heardAfter, 0.5f + 2 * kFrame);
}

}  // namespace
}  // namespace cat::test
