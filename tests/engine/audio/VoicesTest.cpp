// The ten voices of assets/audio/mixer.json, measured on synthetic tones and chirps at the
// mixer's output rate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/SignalTools.h"

namespace eng {
namespace {

using namespace eng::test;
constexpr int kRate = AudioEngine::kDefaultSampleRate;

class Voices : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("PAWVELLA_ASSETS");
        std::string error;
        mixer = AudioMixer::LoadFile((std::filesystem::path(root ? root : "assets") / AudioMixer::kProjectAsset).string(), error);
        ASSERT_TRUE(mixer) << error;
    }

    // The voice's output for a signal, processed in 60 Hz frame blocks, with silence after it
    // so that delays and tails come out.
    std::vector<float> Through(const std::string& voice, std::vector<float> signal, double tailSeconds = 0.0) {
        auto group = mixer->FindGroup(voice);
        EXPECT_TRUE(group) << voice;
        if (!group) return {};
        group->Reset();
        signal = Concat(std::move(signal), Silence(tailSeconds, kRate));
        const size_t block = kRate / 60;
        for (size_t i = 0; i < signal.size(); i += block)
            group->Process(signal.data() + i, std::min(block, signal.size() - i), kRate);
        return signal;
    }

    // Output pitch over input pitch, by the dominant frequency of a steady tone and by the
    // zero-crossing count of a chirp.
    void ExpectPitchRatio(const std::string& voice, double low, double high) {
        const auto tone = Through(voice, Tone(330, 1.5, kRate));
        const double toneRatio = DominantFrequency(Slice(tone, 0.6, 0.8, kRate), kRate) / 330.0;
        EXPECT_GT(toneRatio, low) << voice << " tone";
        EXPECT_LT(toneRatio, high) << voice << " tone";

        const auto input = Chirp(200, 600, 2.0, kRate);
        // Half a second of silence lets the delayed end of the sweep out of the shifter.
        const auto chirp = Through(voice, input, 0.5);
        const double chirpRatio = static_cast<double>(ZeroCrossings(chirp)) / static_cast<double>(ZeroCrossings(input));
        EXPECT_GT(chirpRatio, low) << voice << " chirp";
        EXPECT_LT(chirpRatio, high) << voice << " chirp";
    }

    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(Voices, CommonPassesTheVoiceUnchanged) {
    const auto in = Chirp(200, 2000, 1.0, kRate);
    EXPECT_EQ(Through("Common", in), in);
}

TEST_F(Voices, ChipmunkAndChildRaiseThePitchChipmunkMost) {
    ExpectPitchRatio("Child", 1.15, 1.6);
    ExpectPitchRatio("Chipmunk", 1.6, 2.1);
}

TEST_F(Voices, DeepAndGiantLowerThePitchGiantMost) {
    ExpectPitchRatio("Deep", 0.6, 0.9);
    ExpectPitchRatio("Giant", 0.45, 0.7);
}

TEST_F(Voices, EchoAddsADelayedCopy) {
    const auto burst = Tone(500, 0.05, kRate);
    const auto out = Through("Echo", burst, 1.0);
    // The first repeat: the strongest stretch after the burst has died, with the burst's shape.
    const size_t n = burst.size();
    size_t bestLag = 0;
    double best = 0;
    for (size_t lag = n + kRate / 100; lag + n < out.size(); lag += 8) {
        double dot = 0;
        for (size_t i = 0; i < n; ++i) dot += static_cast<double>(out[lag + i]) * burst[i];
        if (dot > best) best = dot, bestLag = lag;
    }
    double self = 0;
    for (float s : burst) self += static_cast<double>(s) * s;
    EXPECT_GT(best / self, 0.3);
    EXPECT_GT(static_cast<double>(bestLag) / kRate, 0.1);
    EXPECT_LT(Rms(Slice(out, 0.06, 0.03, kRate)), 0.001);  // a gap before the copy, not a smear
}

TEST_F(Voices, RobotAddsSidebandsAroundTheTone) {
    const auto out = Through("Robot", Tone(1000, 1.0, kRate));
    const auto spectrum = Spectrum(Slice(out, 0.2, 0.7, kRate), 8192);
    // Find the strongest component away from the tone; its mirror image must be there too.
    double bestOffset = 0, bestEnergy = 0;
    for (double offset = 10; offset <= 400; offset += 1) {
        const double e = SpectrumEnergyNear(spectrum, kRate, 1000 + offset, 2.0);
        if (e > bestEnergy) bestEnergy = e, bestOffset = offset;
    }
    const double mirror = SpectrumEnergyNear(spectrum, kRate, 1000 - bestOffset, 2.0);
    const double original = SpectrumEnergyNear(spectrum, kRate, 1000, 2.0);
    EXPECT_GT(bestEnergy, original);
    EXPECT_GT(mirror, bestEnergy * 0.25);
}

TEST_F(Voices, CaveAndGhostLengthenTheTail) {
    const auto burst = Tone(400, 0.3, kRate);
    const double floor = Rms(burst) * 0.01;  // -40 dB of the voice
    const double plain = TailLength(Through("Common", burst, 4.0), kRate, 0.3, floor);
    EXPECT_LT(plain, 0.02);
    for (const char* voice : {"Cave", "Ghost"}) {
        const double tail = TailLength(Through(voice, burst, 4.0), kRate, 0.3, floor);
        EXPECT_GT(tail, 0.8) << voice;
    }
}

TEST_F(Voices, NoVoiceMakesTheRepeatMuchLouderOrSilent) {
    // A sweep, as a voice glides: a steady tone would line up exactly with its own echoes.
    const auto burst = Chirp(200, 800, 0.5, kRate);
    for (const auto& group : mixer->groups()) {
        const auto out = Through(group->name(), burst, 3.0);
        // Energy of the first 0.8 s against the voice's own: the voice plus what follows it closely.
        const double loudness = Rms(Slice(out, 0.0, 0.8, kRate)) * std::sqrt(0.8) / (Rms(burst) * std::sqrt(0.5));
        EXPECT_GT(loudness, 0.5) << group->name();
        EXPECT_LT(loudness, 1.5) << group->name();
        EXPECT_LT(Peak(out), 1.8f * Peak(burst)) << group->name();
    }
}

TEST_F(Voices, ZombieLowersThePitchAndAddsHarmonics) {
    const auto common = Through("Common", Tone(300, 1.5, kRate));
    const auto zombie = Through("Zombie", Tone(300, 1.5, kRate));
    const auto steady = Slice(zombie, 0.6, 0.8, kRate);
    const double f = DominantFrequency(steady, kRate);
    EXPECT_LT(f, 300 * 0.9);
    auto harmonics = [&](std::span<const float> x, double fundamental) {
        double sum = 0;
        for (int h = 2; h <= 5; ++h) sum += EnergyNear(x, kRate, fundamental * h);
        return sum / EnergyNear(x, kRate, fundamental);
    };
    EXPECT_GT(harmonics(steady, f), 0.01);
    EXPECT_LT(harmonics(Slice(common, 0.6, 0.8, kRate), 300), 1e-4);
}

}  // namespace
}  // namespace eng
