// A whole headless repeat, as `pawvella repeat` runs it: a fresh App, the cat of "MainScene"
// hearing a 10-second WAV file (three-second phrases of a warbling tone with silences between)
// through the file microphone, until the file is used up and the cat is back in Idle. Counter
// "xRealTime" is the file's length over the run's wall time (budget: at least 200).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "game/GameComponents.h"
#include "game/voice/RepeatRun.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/VoiceComponents.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr double kSeconds = 10.0;
constexpr int kFileRate = 16000;

// Two seconds of speech-like sound, then one of silence, over and over.
std::vector<float> Phrases() {
    std::vector<float> out(static_cast<size_t>(kSeconds * kFileRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kFileRate;
        const bool talking = static_cast<int>(t) % 3 < 2;
        const double pitch = 220 + 40 * std::sin(2 * std::numbers::pi * 3 * t);
        out[i] = talking ? 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * t)) : 0.0f;
    }
    return out;
}

void WholeRepeatOfTenSeconds(benchmark::State& state) {
    cat::RegisterGameComponents();
    cat::RegisterVoiceComponents();
    const std::filesystem::path folder = eng::DataFolder::MakeTempDir("pawvella-repeat-bench");
    const std::string input = (folder / "phrases.wav").string();
    if (!eng::WavFile::Write(input, Phrases(), 1, kFileRate)) return state.SkipWithError("cannot write the input");
    for (auto _ : state) {
        eng::test::GameHarness h;
        cat::RepeatRun::HearWavFile(input);
        std::string error;
        cat::RepeatStateMachine* cat = cat::RepeatRun::StartCat(h.app(), "MainScene", "Robot", error);
        if (!cat) return state.SkipWithError(error.c_str());
        const bool done = h.RunUntil(
            [&] { return eng::Time::time() > kSeconds + 0.1 && cat->currentState() == cat::RepeatStates::Idle; },
            static_cast<float>(kSeconds) + 40.0f);
        if (!done) return state.SkipWithError("the cat was not back in Idle");
    }
    state.counters["xRealTime"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(WholeRepeatOfTenSeconds)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
