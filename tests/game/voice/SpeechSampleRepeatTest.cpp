// The headless repeat end to end, as `pawvella repeat` runs it: the shipped speech sample heard
// through the WAV-file microphone at simulated time by the cat of "MainScene", for each voice.
// Each utterance starts half a second before it was detected, is the speech sample for sample,
// and its playback stops at the cut point in clip time; the output is the cat's voice only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Resampler.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "game/GameComponents.h"
#include "game/voice/RepeatRun.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/UIMixer.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Repeat {
    int start = 0;         // capture frame where the utterance begins
    int frames = 0;        // its length
    float detectedAt = 0;  // game time of the entry to Listen
    float cutPoint = 0;    // clip seconds
    float playFrom = -1, playTo = -1;  // game time of the playback
    float reached = 0;     // furthest clip time heard
    std::vector<float> clip;
};

class SpeechSample : public ::testing::TestWithParam<const char*> {
protected:
    SpeechSample() {
        RegisterGameComponents();
        RegisterVoiceComponents();
    }
    std::string SamplePath() { return h.app().AssetPath("sounds/speech_sample.wav"); }

    eng::test::GameHarness h;
};

TEST_P(SpeechSample, EachUtteranceIsRepeatedFromHalfASecondBeforeDetectionToTheCutPoint) {
    eng::WavData wav;
    ASSERT_TRUE(eng::WavFile::Read(SamplePath(), wav));
    ASSERT_EQ(wav.channels, 1);
    EXPECT_LE(wav.sampleRate, 16000);
    const auto heard = eng::Resampler::Convert(wav.samples, 1, wav.sampleRate, 10000);

    RepeatRun::HearWavFile(SamplePath());
    std::string error;
    auto* repeat = RepeatRun::StartCat(h.app(), "MainScene", GetParam(), error);
    ASSERT_NE(repeat, nullptr) << error;
    auto& audio = h.app().Service<eng::AudioEngine>();
    eng::AudioSource& voice = *repeat->AudioSourcePlay;
    ASSERT_TRUE(voice.outputAudioMixerGroup);

    std::vector<Repeat> repeats;
    repeat->stateChanged.Subscribe([&](RepeatStates state) {
        if (state == RepeatStates::Listen) {
            repeats.emplace_back();
            repeats.back().detectedAt = eng::Time::time();
        }
        if (state != RepeatStates::Speak) return;
        Repeat& r = repeats.back();
        r.start = repeat->recStartPos();
        r.frames = UtteranceClipBuilder::UtteranceFrames(repeat->recStartPos(), repeat->recEndPos(), 20 * 10000);
        r.cutPoint = repeat->PlaybackEnd();
    });
    const float usedUp = static_cast<float>(wav.seconds()) + 0.1f;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        h.Step();
        const float now = eng::Time::time();
        if (!repeats.empty() && voice.isPlaying()) {
            Repeat& r = repeats.back();
            if (r.playFrom < 0) {
                r.playFrom = now;
                r.clip = voice.clip->data();
            }
            r.playTo = now;
            r.reached = std::max(r.reached, voice.time());
        }
        if (now > usedUp && repeat->currentState() == RepeatStates::Idle) break;
    }
    audio.recorder().Stop();
    ASSERT_EQ(repeat->currentState(), RepeatStates::Idle);
    ASSERT_EQ(repeats.size(), 2u) << "the sample holds two phrases";

    const auto& out = audio.recorder().samples();
    const int rate = audio.recorder().sampleRate();
    auto outputPeak = [&](float from, float to) {
        const auto a = static_cast<size_t>(std::clamp(from, 0.0f, 1e6f) * static_cast<float>(rate));
        const auto b = std::min(out.size(), static_cast<size_t>(std::max(to, 0.0f) * static_cast<float>(rate)));
        float peak = 0;
        for (size_t i = a; i < b; ++i) peak = std::max(peak, std::abs(out[i]));
        return peak;
    };
    float quietSince = 0;
    for (const Repeat& r : repeats) {
        // The recording began at the sample's first frame, so capture frames are sample frames.
        ASSERT_GE(r.start, 0);
        ASSERT_LE(static_cast<size_t>(r.start + r.frames), heard.size());
        EXPECT_NEAR(static_cast<float>(r.start) / 10000, r.detectedAt - 0.5f, 2 * kFrame) << "half a second before";
        ASSERT_GE(r.clip.size(), static_cast<size_t>(r.frames));
        EXPECT_TRUE(std::equal(heard.begin() + r.start, heard.begin() + r.start + r.frames, r.clip.begin()))
            << "the utterance, sample for sample";
        EXPECT_GE(r.reached, r.cutPoint);
        EXPECT_LE(r.reached, r.cutPoint + 2 * kFrame * voice.pitch + 1e-3f) << "stopped at the cut point";
        EXPECT_NEAR(r.playTo - r.playFrom, r.cutPoint / voice.pitch, 3 * kFrame);
        // Nothing but the cat's repeat sounds in the output.
        EXPECT_EQ(outputPeak(quietSince, r.playFrom - kFrame), 0.0f);
        EXPECT_GT(outputPeak(r.playFrom, r.playTo), 0.05f);
        quietSince = r.playTo + 3.0f;
    }
}

INSTANTIATE_TEST_SUITE_P(Voices, SpeechSample, ::testing::ValuesIn(UIMixer::kEffectNames),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace cat::test
