// Voice repeat budgets: the machine's per-frame work (at most 0.5 us) and the buffer work of
// one utterance (at most twice a plain copy of the capture buffer).
//   Frame/Idle, Frame/Listen:    one frame's handler with the microphone rolling: the 256-sample
//                                loudness window, the threshold ring, the state's tests.
//   Frame/PlayAction:            the may-speak test of a busy cat.
//   Frame/SpeakPlaying:          following the playback position towards the cut point.
//   Frame/SpeakQuietTest:        the 64-bin output spectrum read while waiting for quiet (the
//                                spectrum has its own budget of 2 us).
//   Utterance/Unwrapped/Wrapped: building the playback clip for a 14.4 s utterance of the 20 s
//                                buffer, counter "xCopy" is its time over Copy's.
//   Utterance/Copy:              a plain copy of the 200,000-sample buffer into a warm one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/UtteranceClipBuilder.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MicFeeder.h"

namespace {

constexpr int kRate = 10000;
constexpr int kBufferFrames = 20 * kRate;

std::vector<float> Tone(double seconds, float amplitude) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 330 * static_cast<double>(i) / kRate));
    return out;
}

// A headless cat whose microphone has been rolling for a while.
struct Cat {
    eng::test::GameHarness h;
    eng::test::MicFeeder room{h, kRate};
    cat::RepeatStateMachine* machine = nullptr;

    Cat() {
        cat::RegisterVoiceComponents();
        eng::GameObject* body = eng::GameObject::Create("Cat");
        machine = body->AddComponent<cat::RepeatStateMachine>();
        machine->AudioSourceListen = AddSource(*body, "Listen");
        machine->AudioSourcePlay = AddSource(*body, "Voice");
        machine->AudioSourcePlayer = AddSource(*body, "Sounds");
        machine->Mic_Max_Rec_Sec = INT_MAX;  // a listening benchmark never reaches the cap
        room.RunFor(2.0f);
    }
    static eng::AudioSource* AddSource(eng::GameObject& body, const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform().SetParent(&body.transform(), false);
        auto* source = child->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        return source;
    }
    bool In(cat::RepeatStates state) const { return machine->currentState() == state; }
};

void FrameIdle(benchmark::State& state) {
    Cat cat;
    if (!cat.In(cat::RepeatStates::Idle)) return state.SkipWithError("the cat is not idle");
    for (auto _ : state) {
        cat.machine->Idle_StateUpdate();
        benchmark::DoNotOptimize(cat.machine->avgVol());
    }
    if (!cat.In(cat::RepeatStates::Idle)) state.SkipWithError("the cat left Idle");
}

void FrameListen(benchmark::State& state) {
    Cat cat;
    cat.room.Say(Tone(3.0, 0.6f));
    cat.room.RunFor(0.5f);
    if (!cat.In(cat::RepeatStates::Listen)) return state.SkipWithError("the cat is not listening");
    for (auto _ : state) {
        cat.machine->Listen_StateUpdate();
        benchmark::DoNotOptimize(cat.machine->avgVol());
    }
    if (!cat.In(cat::RepeatStates::Listen)) state.SkipWithError("the cat stopped listening");
}

void FramePlayAction(benchmark::State& state) {
    Cat cat;
    auto* sounds = cat.machine->AudioSourcePlayer.get();
    sounds->clip = eng::AudioClip::Create("meow", kRate, 1, kRate);
    sounds->loop = true;
    sounds->Play();  // the cat's own sound keeps it busy
    cat.machine->currentState(cat::RepeatStates::PlayAction);
    for (auto _ : state) cat.machine->PlayAction_StateUpdate();
    if (!cat.In(cat::RepeatStates::PlayAction)) state.SkipWithError("the cat was free");
}

// Speaking: the utterance is captured and playing, or stopped and waiting for quiet.
void FrameSpeak(benchmark::State& state, bool waitingForQuiet) {
    Cat cat;
    cat.machine->Mic_Max_Rec_Sec = 15;
    cat.room.Say(Tone(1.0, 0.6f));
    cat.room.RunUntil([&] { return cat.machine->AudioSourcePlay->isPlaying(); });
    if (waitingForQuiet) {
        // Something keeps the watched bins busy, so the wait never ends.
        auto* radio = eng::GameObject::Create("Radio")->AddComponent<eng::AudioSource>();
        radio->clip = eng::AudioClip::Create("hum", kRate, 1, kRate);
        radio->clip->SetData(Tone(1.0, 0.3f), 0);
        radio->loop = true;
        radio->Play();
        cat.room.RunUntil([&] { return cat.machine->hadPlySecs() - 1 >= cat.machine->PlaybackEnd(); });
    }
    if (!cat.In(cat::RepeatStates::Speak)) return state.SkipWithError("the cat is not speaking");
    // Without frames the voice source's time stands still, so a playing cat stays before the
    // cut point and a waiting one keeps waiting.
    for (auto _ : state) {
        cat.machine->Speak_StateUpdate();
        benchmark::DoNotOptimize(cat.machine->hadPlySecs());
    }
    if (!cat.In(cat::RepeatStates::Speak)) state.SkipWithError("the cat stopped speaking");
}

// A capture buffer holding a long utterance.
std::shared_ptr<eng::AudioClip> Capture() {
    auto clip = eng::AudioClip::Create("Microphone", kBufferFrames, 1, kRate);
    for (size_t i = 0; i < clip->data().size(); ++i) clip->data()[i] = static_cast<float>(i % 997) / 997.0f - 0.5f;
    return clip;
}

double g_copyNanoseconds = 0;  // Utterance/Copy's time per iteration, for the ratio

void SetCopyRatio(benchmark::State& state, double nanosecondsPerIteration) {
    if (g_copyNanoseconds > 0) state.counters["xCopy"] = nanosecondsPerIteration / g_copyNanoseconds;
}

double NanosecondsPerIteration(const benchmark::State& state, std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(state.iterations());
}

void UtteranceCopy(benchmark::State& state) {
    auto capture = Capture();
    std::vector<float> into(capture->data().size());
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::copy(capture->data().begin(), capture->data().end(), into.begin());
        benchmark::DoNotOptimize(into.data());
        benchmark::ClobberMemory();
    }
    g_copyNanoseconds = NanosecondsPerIteration(state, std::chrono::steady_clock::now() - started);
}

void UtteranceBuild(benchmark::State& state, bool wrapped) {
    auto capture = Capture();
    const int length = static_cast<int>(14.4 * kRate);
    const int start = wrapped ? kBufferFrames - length / 2 : 20000;
    const int end = (start + length) % kBufferFrames;
    cat::UtteranceClipBuilder builder;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto clip = builder.Build(*capture, start, end);
        benchmark::DoNotOptimize(clip->data().data());
        benchmark::ClobberMemory();
    }
    SetCopyRatio(state, NanosecondsPerIteration(state, std::chrono::steady_clock::now() - started));
}

}  // namespace

BENCHMARK(FrameIdle)->Name("Frame/Idle");
BENCHMARK(FrameListen)->Name("Frame/Listen");
BENCHMARK(FramePlayAction)->Name("Frame/PlayAction");
BENCHMARK_CAPTURE(FrameSpeak, Playing, false)->Name("Frame/SpeakPlaying");
BENCHMARK_CAPTURE(FrameSpeak, QuietTest, true)->Name("Frame/SpeakQuietTest");
BENCHMARK(UtteranceCopy)->Name("Utterance/Copy");
BENCHMARK_CAPTURE(UtteranceBuild, Unwrapped, false)->Name("Utterance/Unwrapped");
BENCHMARK_CAPTURE(UtteranceBuild, Wrapped, true)->Name("Utterance/Wrapped");

BENCHMARK_MAIN();
