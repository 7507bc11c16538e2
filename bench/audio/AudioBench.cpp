// Audio budgets: each voice at the mixer's output rate (at least 250x real time) and the
// 64-bin spectrum of the output (at most 2 us).
//   Voice/<name>:      one frame's block (735 frames at 44100 Hz) of a 10 kHz voice clip,
//                      played by a source through the voice's group and mixed into the master.
//   VoiceChain/<name>: the group's effect chain alone on the same block.
// The counter "xRealTime" is audio seconds processed per second of CPU time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kRate = eng::AudioEngine::kDefaultSampleRate;
constexpr size_t kFrameBlock = kRate / 60;
const char* const kVoices[] = {"Common", "Robot", "Zombie", "Child", "Deep", "Giant", "Echo", "Ghost", "Cave", "Chipmunk"};

// A voice-like test clip: a gliding tone with harmonics, as captured (mono, 10 kHz).
std::shared_ptr<eng::AudioClip> VoiceClip() {
    constexpr int kClipRate = 10000;
    auto clip = eng::AudioClip::Create("voice", 20 * kClipRate, 1, kClipRate);
    double phase = 0;
    for (size_t i = 0; i < clip->data().size(); ++i) {
        const double t = static_cast<double>(i) / kClipRate;
        phase += 2 * std::numbers::pi * (180 + 60 * std::sin(2 * std::numbers::pi * 0.7 * t)) / kClipRate;
        clip->data()[i] = static_cast<float>(0.3 * std::sin(phase) + 0.15 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
    }
    return clip;
}

void SetRealTimeCounter(benchmark::State& state, size_t framesPerIteration) {
    state.counters["xRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(framesPerIteration) / kRate,
        benchmark::Counter::kIsRate);
}

// The cat's voice clip looping through group (straight into the master when null), after a
// second of mixing has filled the delay lines and primed the shifter.
void PlayVoiceClip(eng::test::GameHarness& h, std::shared_ptr<eng::AudioMixerGroup> group) {
    auto* source = h.Create("Cat")->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->clip = VoiceClip();
    source->outputAudioMixerGroup = std::move(group);
    source->Play();
    eng::AudioEngine::Current().Mix(kRate);
}

void Voice(benchmark::State& state, const char* voice) {
    eng::test::GameHarness h;
    auto group = eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(voice));
    if (!group) {
        state.SkipWithError("voice group missing");
        return;
    }
    PlayVoiceClip(h, std::move(group));
    auto& engine = eng::AudioEngine::Current();
    for (auto _ : state) engine.Mix(kFrameBlock);
    SetRealTimeCounter(state, kFrameBlock);
}

void VoiceChain(benchmark::State& state, const char* voice) {
    eng::test::GameHarness h;
    auto group = eng::Assets::Load<eng::AudioMixerGroup>(eng::AudioMixer::GroupPath(voice));
    if (!group) {
        state.SkipWithError("voice group missing");
        return;
    }
    auto clip = VoiceClip();
    std::vector<float> block(kFrameBlock);
    size_t read = 0;
    auto next = [&] {
        for (auto& s : block) {
            s = clip->data()[read];
            read = (read + 1) % clip->data().size();
        }
    };
    for (int i = 0; i < 60; ++i) next(), group->Process(block.data(), block.size(), kRate);
    for (auto _ : state) {
        next();
        group->Process(block.data(), block.size(), kRate);
        benchmark::DoNotOptimize(block.data());
    }
    SetRealTimeCounter(state, kFrameBlock);
}

void Spectrum64(benchmark::State& state) {
    eng::test::GameHarness h;
    PlayVoiceClip(h, nullptr);
    auto& engine = eng::AudioEngine::Current();
    float spectrum[64];
    for (auto _ : state) {
        engine.GetSpectrumData(spectrum, 0, eng::FFTWindow::Rectangular);
        benchmark::DoNotOptimize(spectrum);
    }
}

const bool kRegistered = [] {
    for (const char* voice : kVoices) {
        benchmark::RegisterBenchmark((std::string("Voice/") + voice).c_str(), Voice, voice);
        benchmark::RegisterBenchmark((std::string("VoiceChain/") + voice).c_str(), VoiceChain, voice);
    }
    return true;
}();

}  // namespace

BENCHMARK(Spectrum64)->Name("Spectrum/64Bins");
BENCHMARK_MAIN();
