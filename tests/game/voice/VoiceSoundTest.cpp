// What each voice makes of the shipped speech sample, heard through the WAV-file microphone as
// `pawvella repeat` hears it: the spectral centroid and the level of the cat's repeats stay
// within 2 % and 0.5 dB of the figures recorded when the file microphone's resampler was last
// changed on purpose. A faster resampler, mixer or shifter must not change how the cat sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/GameComponents.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/voice/RepeatRun.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

struct Sound {
    double centroidHz = 0;
    double levelDb = 0;  // RMS over the repeats, dB full scale
};

// Power-weighted mean frequency of Hann-windowed 2048-sample blocks, and the RMS level.
Sound Measure(std::span<const float> x, int rate) {
    constexpr int kBins = 1024;
    eng::SpectrumAnalyzer analyzer(kBins);
    std::vector<float> magnitudes(kBins);
    double weighted = 0, total = 0, energy = 0;
    for (size_t at = 0; at + 2 * kBins <= x.size(); at += 2 * kBins) {
        analyzer.Analyze(x.subspan(at, 2 * kBins), magnitudes, eng::FFTWindow::Hanning);
        for (int k = 0; k < kBins; ++k) {
            const double power = static_cast<double>(magnitudes[k]) * magnitudes[k];
            weighted += power * k * rate / (2.0 * kBins);
            total += power;
        }
    }
    for (float s : x) energy += static_cast<double>(s) * s;
    Sound sound;
    sound.centroidHz = total > 0 ? weighted / total : 0;
    sound.levelDb = 10 * std::log10(energy / static_cast<double>(std::max<size_t>(x.size(), 1)) + 1e-20);
    return sound;
}

// The output from the first repeat's start to the end of the run.
Sound RepeatSound(const char* voice) {
    RegisterGameComponents();
    RegisterVoiceComponents();
    eng::test::GameHarness h;
    const std::string sample = h.app().AssetPath("sounds/speech_sample.wav");
    RepeatRun::HearWavFile(sample);
    // The voice is stored as the player's choice, as the command stores it.
    eng::PlayerPrefs::SetString(PlayerPrefsKey::MixerName, voice);
    std::string error;
    RepeatStateMachine* repeat = RepeatRun::StartCat(h.app(), "MainScene", voice, error);
    if (!repeat) {
        ADD_FAILURE() << error;
        return {};
    }
    float firstSpeak = -1;
    repeat->stateChanged.Subscribe([&](RepeatStates state) {
        if (state == RepeatStates::Speak && firstSpeak < 0) firstSpeak = eng::Time::time();
    });
    const bool done = h.RunUntil(
        [&] { return firstSpeak >= 0 && eng::Time::time() > 12.0f && repeat->currentState() == RepeatStates::Idle; },
        40.0f);
    EXPECT_TRUE(done) << voice;
    auto& recorder = h.app().Service<eng::AudioEngine>().recorder();
    recorder.Stop();
    const auto& out = recorder.samples();
    const size_t from = std::min(out.size(), static_cast<size_t>(std::max(firstSpeak, 0.0f) * static_cast<float>(recorder.sampleRate())));
    return Measure(std::span<const float>(out).subspan(from), recorder.sampleRate());
}

TEST(VoiceSound, EachVoiceKeepsItsCentroidAndLevel) {
    struct Case {
        const char* voice;
        double centroidHz;
        double levelDb;
    };
    const Case cases[] = {
        {"Common", 877.3, -24.49},
        {"Robot", 882.1, -29.95},
        {"Zombie", 744.4, -19.54},
        {"Child", 1169.2, -24.47},
        {"Deep", 612.4, -24.53},
        {"Giant", 473.6, -24.41},
        {"Echo", 866.5, -22.91},
        {"Ghost", 955.1, -27.06},
        {"Cave", 840.6, -25.91},
        {"Chipmunk", 1650.9, -24.54},
    };
    for (const Case& c : cases) {
        const Sound sound = RepeatSound(c.voice);
        EXPECT_NEAR(sound.centroidHz, c.centroidHz, 0.02 * c.centroidHz) << c.voice;
        EXPECT_NEAR(sound.levelDb, c.levelDb, 0.5) << c.voice;
    }
}

}  // namespace
}  // namespace cat::test
