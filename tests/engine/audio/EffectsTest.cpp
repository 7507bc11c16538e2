// Each effect unit on synthetic signals at 44100 Hz.
#include <gtest/gtest.h>

#include "engine/audio/effects/AudioChorus.h"
#include "engine/audio/effects/AudioDistortion.h"
#include "engine/audio/effects/AudioEcho.h"
#include "engine/audio/effects/AudioEffectFactory.h"
#include "engine/audio/effects/AudioHighPass.h"
#include "engine/audio/effects/AudioLowPass.h"
#include "engine/audio/effects/AudioPitchShifter.h"
#include "engine/audio/effects/AudioReverb.h"
#include "engine/audio/effects/AudioRingModulator.h"
#include "tests/engine/audio/SignalTools.h"

namespace eng {
namespace {

using namespace eng::test;
// Divides evenly by 10 and by 4, so the delays and spacings worked out from it below are whole
// numbers of samples.
constexpr int kRate = 44100;

// Runs a signal through the unit in frame-sized blocks, as the mixer does.
std::vector<float> Processed(AudioEffect& effect, std::vector<float> signal, size_t block = 735) {
    // Prepare comes first, as it tells the unit the sample rate. The signal is a copy that the
    // unit overwrites block by block, the last block being shorter if the length is no multiple of
    // 735. The effect keeps its state afterwards, which the Reset tests build on.
    effect.Prepare(kRate);
    for (size_t i = 0; i < signal.size(); i += block)
        effect.Process(signal.data() + i, std::min(block, signal.size() - i));
    return signal;
}

// One full-scale sample followed by silence, so whatever comes out later is the unit's own
// response and its place shows the delay directly.
std::vector<float> Impulse(double seconds) {
    auto x = Silence(seconds, kRate);
    x[0] = 1.0f;
    return x;
}

TEST(AudioEffect, ParametersAreSetByNameAndClampedToTheirRange) {
    AudioEcho echo;
    EXPECT_TRUE(echo.SetParameter("decay", 0.25f));
    EXPECT_FLOAT_EQ(echo.decay, 0.25f);
    // A value out of range is still accepted: the call returns true and stores the nearest limit.
    // False is kept for names the unit doesn't have.
    EXPECT_TRUE(echo.SetParameter("decay", 3.0f));
    EXPECT_FLOAT_EQ(echo.decay, 0.95f);
    EXPECT_FALSE(echo.SetParameter("Decay", 0.1f));  // names are case-sensitive
    float value = 0;
    EXPECT_TRUE(echo.GetParameter("delay", value));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(AudioEffectFactory, MakesEveryUnitByTypeName) {
    for (const auto& name : AudioEffectFactory::TypeNames()) {
        auto effect = AudioEffectFactory::Create(name);
        ASSERT_TRUE(effect) << name;
        EXPECT_EQ(effect->TypeName(), name);
    }
    EXPECT_FALSE(AudioEffectFactory::Create("Wobble"));
    // Nothing is set on this unit, so the feedback above zero has to come from the factory.
    auto flanger = AudioEffectFactory::Create("Flanger");
    float feedback = 0;
    ASSERT_TRUE(flanger->GetParameter("feedback", feedback));
    EXPECT_GT(feedback, 0.0f);
}

TEST(AudioEcho, RepeatsAnImpulseAfterTheDelayEachTimeQuieter) {
    AudioEcho echo;
    echo.delay = 0.1f;
    echo.decay = 0.5f;
    echo.wetMix = 0.8f;
    echo.dryMix = 1.0f;
    const auto out = Processed(echo, Impulse(0.5));
    const size_t d = kRate / 10;
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    // The first repeat is the impulse times wetMix, 0.8. Each later one is multiplied by decay
    // again: 0.8 * 0.5 = 0.4, then 0.2.
    EXPECT_FLOAT_EQ(out[d], 0.8f);
    EXPECT_FLOAT_EQ(out[2 * d], 0.4f);
    EXPECT_FLOAT_EQ(out[3 * d], 0.2f);
    EXPECT_FLOAT_EQ(Peak(Slice(out, 0.001, 0.098, kRate)), 0.0f);  // nothing between the repeats
    // The tail runs until the repeats fall to a thousandth: log(0.001) / log(0.5) is about 9.97
    // repeats, plus one more, times 0.1 s gives about 1.1 s.
    EXPECT_NEAR(echo.TailSeconds(), 0.1 * (std::log(0.001) / std::log(0.5) + 1), 1e-3);
}

TEST(AudioReverb, ABiggerRoomRingsLongerAndResetSilencesIt) {
    // Measures how long a room rings after a 0.1 s tone. With the dry signal off, only the reverb
    // counts, and the 6 s of silence leave it room to die away below the 0.001 threshold.
    auto tail = [](float roomSize) {
        AudioReverb reverb;
        reverb.roomSize = roomSize;
        reverb.wetMix = 0.5f;
        reverb.dryMix = 0.0f;
        const auto out = Processed(reverb, Concat(Tone(500, 0.1, kRate), Silence(6.0, kRate)));
        return TailLength(out, kRate, 0.1, 0.001);
    };
    const double small = tail(0.2f), large = tail(0.95f);
    EXPECT_GT(small, 0.05);
    EXPECT_GT(large, 2.0 * small);

    AudioReverb reverb;
    Processed(reverb, Tone(500, 0.1, kRate));
    reverb.Reset();
    auto quiet = Silence(0.5, kRate);
    // Process is called directly because Processed would run Prepare again, and the silence might
    // then not be the work of Reset. The check asks for exact zeros, so not even a faint remainder
    // may stay in the unit.
    reverb.Process(quiet.data(), quiet.size());
    EXPECT_EQ(Peak(quiet), 0.0f);
}

TEST(AudioReverb, PreDelayHoldsTheWetSignalBack) {
    AudioReverb reverb;
    reverb.preDelay = 0.1f;
    reverb.dryMix = 0.0f;
    reverb.wetMix = 1.0f;
    const auto out = Processed(reverb, Impulse(0.3));
    // The slice stops 1 ms short of the 0.1 s pre-delay. With the dry signal off, nothing at all
    // may come out before it.
    EXPECT_EQ(Peak(Slice(out, 0.0, 0.099, kRate)), 0.0f);
    EXPECT_GT(Peak(Slice(out, 0.1, 0.2, kRate)), 0.0f);
}

TEST(AudioDistortion, AddsOddHarmonicsThatGrowWithTheLevel) {
    auto thirdHarmonic = [](float level) {
        AudioDistortion distortion;
        distortion.level = level;
        const auto out = Processed(distortion, Tone(400, 0.5, kRate, 0.5f));
        // The third harmonic of 400 Hz is 1200 Hz. Dividing by the energy at 400 Hz keeps a mere
        // change in loudness from passing as distortion.
        return EnergyNear(out, kRate, 1200) / EnergyNear(out, kRate, 400);
    };
    const double clean = thirdHarmonic(0.0f), mild = thirdHarmonic(0.3f), heavy = thirdHarmonic(0.9f);
    EXPECT_LT(clean, 0.01);
    EXPECT_GT(mild, clean * 10);
    EXPECT_GT(heavy, mild);
}

TEST(AudioRingModulator, MovesAToneToTwoSidebands) {
    AudioRingModulator ring;
    ring.frequency = 100.0f;
    ring.mix = 1.0f;
    const auto out = Processed(ring, Tone(1000, 0.5, kRate));
    const double below = EnergyNear(out, kRate, 900), above = EnergyNear(out, kRate, 1100);
    // Multiplying a 1000 Hz tone by a 100 Hz one leaves the difference, 900 Hz, and the sum, 1100
    // Hz, equally strong. At a mix of 1 the original tone itself has to vanish.
    EXPECT_GT(below, 100 * EnergyNear(out, kRate, 1000));
    EXPECT_NEAR(below / above, 1.0, 0.1);
}

TEST(AudioFilters, PassTheirBandAndCutTheOther) {
    struct Case {
        const char* type;
        double frequency;
        bool passes;
    };
    const Case cases[] = {
        {"LowPass", 200, true}, {"LowPass", 8000, false}, {"HighPass", 200, false}, {"HighPass", 8000, true}};
    for (const auto& c : cases) {
        auto filter = AudioEffectFactory::Create(c.type);
        filter->SetParameter("cutoff", 1000.0f);
        const auto out = Processed(*filter, Tone(c.frequency, 0.5, kRate, 0.5f));
        // Gain is measured against the same stretch of the untouched tone. Skipping the first 0.1
        // s gives the filter time to settle, so its onset doesn't count.
        const double gain = Rms(Slice(out, 0.1, 0.4, kRate)) / Rms(Slice(Tone(c.frequency, 0.5, kRate, 0.5f), 0.1, 0.4, kRate));
        if (c.passes) {
            EXPECT_NEAR(gain, 1.0, 0.05) << c.type << " at " << c.frequency;
        } else {
            EXPECT_LT(gain, 0.05) << c.type << " at " << c.frequency;
        }
    }
}

TEST(AudioChorus, AddsACopyWhoseDelaySweeps) {
    AudioChorus chorus;
    chorus.delay = 0.02f;
    chorus.depth = 0.5f;
    chorus.rate = 1.0f;
    chorus.dryMix = 0.0f;
    chorus.wetMix = 1.0f;
    // Impulses a quarter sweep apart come back after different delays, all within the sweep.
    auto x = Silence(1.0, kRate);
    // At one sweep a second, a quarter sweep is 11025 samples. That is far longer than the longest
    // delay of 30 ms, so a copy returns before the next impulse and falls in its own window.
    const size_t spacing = kRate / 4;
    for (size_t i = 0; i < x.size(); i += spacing) x[i] = 1.0f;
    const auto out = Processed(chorus, x);
    std::vector<double> delays;
    for (size_t start = 0; start + spacing <= out.size(); start += spacing) {
        // Takes the loudest sample of the window as the returned copy. A silent window would leave
        // the delay at 0 and fail the lower bound below.
        size_t best = start;
        for (size_t i = start; i < start + spacing; ++i)
            if (std::abs(out[i]) > std::abs(out[best])) best = i;
        delays.push_back(static_cast<double>(best - start) / kRate);
    }
    const auto [shortest, longest] = std::minmax_element(delays.begin(), delays.end());
    // A delay of 20 ms with a depth of 0.5 sweeps from 10 to 30 ms; the bounds allow 0.1 ms more
    // on both sides.
    EXPECT_GE(*shortest, 0.0099);
    EXPECT_LE(*longest, 0.0301);
    EXPECT_GT(*longest - *shortest, 0.008);
}

TEST(AudioPitchShifter, MovesAToneByTheRatioAndKeepsItsLength) {
    struct Case {
        const char* parameter;
        float value;
        double ratio;
    };
    // Twelve semitones are an octave, a ratio of 2. From 300 Hz the three cases should give 450,
    // 180 and 600 Hz.
    const Case cases[] = {{"pitch", 1.5f, 1.5}, {"pitch", 0.6f, 0.6}, {"semitones", 12.0f, 2.0}};
    for (const auto& c : cases) {
        AudioPitchShifter shifter;
        shifter.SetParameter(c.parameter, c.value);
        const auto in = Tone(300, 1.5, kRate);
        const auto out = Processed(shifter, in);
        ASSERT_EQ(out.size(), in.size());
        // Measured from 0.5 to 1.4 s, away from the start-up of the shifter and the end of the
        // tone.
        const double f = DominantFrequency(Slice(out, 0.5, 0.9, kRate), kRate);
        EXPECT_NEAR(f / 300.0, c.ratio, 0.02) << c.parameter << " " << c.value;
    }
}

TEST(AudioPitchShifter, LatencyEndsWithinItsTailAndResetDropsWhatWasInFlight) {
    AudioPitchShifter shifter;
    shifter.pitch = 1.25f;
    const auto out = Processed(shifter, Concat(Tone(300, 0.5, kRate), Silence(1.0, kRate)));
    // Shows that the tone does come through; without this, a shifter that put out nothing would
    // pass the tail check below.
    EXPECT_GT(Rms(Slice(out, 0.3, 0.1, kRate)), 0.1);
    EXPECT_LT(TailLength(out, kRate, 0.5, 0.001), shifter.TailSeconds());

    Processed(shifter, Tone(300, 0.5, kRate));
    shifter.Reset();
    auto quiet = Silence(0.5, kRate);
    // The unit was filled by the tone just before. Process is called directly so that Reset alone,
    // without another Prepare, has to account for the exact silence.
    shifter.Process(quiet.data(), quiet.size());
    EXPECT_EQ(Peak(quiet), 0.0f);
}

}  // namespace
}  // namespace eng
