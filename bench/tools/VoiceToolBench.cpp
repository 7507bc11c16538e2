// `pawvella repeat` as a whole process beside SoundTouch's `soundstretch` shifting the pitch of
// the same file, timed in pairs (one of each per iteration) so the machine's load weighs on both.
//   VoiceTool/<seconds>: the shipped speech sample at 44.1 kHz, tiled to <seconds>; the cat
//                        repeats it in "MainScene" through the Child voice.
// Counters: "repeatMs" and "stretchMs" the mean wall time of each process, "ratio" their
// quotient (budget: at most 5 for 10 s, at most 3 for 10 min), "repeatCpuMs" the repeat's
// user+system CPU time. soundstretch is for measuring only: `scripts/install-deps.sh bench`.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/TimedProcess.h"
#include "engine/audio/Resampler.h"
#include "engine/audio/WavFile.h"
#include "engine/io/DataFolder.h"

namespace {

constexpr int kRate = 44100;

using bench::ProcessRun;
using bench::ProgramFolder;
using bench::RunProcess;

std::string AssetRoot() {
    if (const char* env = std::getenv("PAWVELLA_ASSETS"); env && *env) return env;
    return PAWVELLA_ASSET_DIR;
}

void VoiceTool(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const std::string pawvella = (ProgramFolder() / "pawvella").string();
    const std::string stretch = "/usr/bin/soundstretch";
    if (!std::filesystem::exists(pawvella)) return state.SkipWithError(("no program at " + pawvella).c_str());
    if (!std::filesystem::exists(stretch))
        return state.SkipWithError("soundstretch is not installed (scripts/install-deps.sh bench)");
    eng::WavData sample;
    if (!eng::WavFile::Read(AssetRoot() + "/sounds/speech_sample.wav", sample) || sample.samples.empty())
        return state.SkipWithError("cannot read the speech sample");
    const auto at44 = eng::Resampler::Convert(sample.samples, sample.channels, sample.sampleRate, kRate);
    std::vector<float> input(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < input.size(); ++i) input[i] = at44[i % at44.size()];
    const std::filesystem::path folder = eng::DataFolder::MakeTempDir("pawvella-voice-tool");
    const std::string in = (folder / "in.wav").string();
    if (!eng::WavFile::Write(in, input, 1, kRate)) return state.SkipWithError("cannot write the input");

    double repeatMs = 0, stretchMs = 0, repeatCpuMs = 0;
    for (auto _ : state) {
        const ProcessRun repeat = RunProcess({pawvella, "repeat", "--in", in, "--voice", "Child", "--out", (folder / "cat.wav").string()});
        const ProcessRun shifted = RunProcess({stretch, in, (folder / "stretched.wav").string(), "-pitch=4"});
        if (!repeat.ok || !shifted.ok) return state.SkipWithError(repeat.ok ? "soundstretch failed" : "pawvella repeat failed");
        repeatMs += repeat.wallMs;
        stretchMs += shifted.wallMs;
        repeatCpuMs += repeat.cpuMs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["repeatMs"] = repeatMs / n;
    state.counters["stretchMs"] = stretchMs / n;
    state.counters["repeatCpuMs"] = repeatCpuMs / n;
    state.counters["ratio"] = repeatMs / stretchMs;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
// The smoke run (PAWVELLA_BENCH_SMOKE) proves the pair still runs, on a short file once.
const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;
BENCHMARK(VoiceTool)->Arg(kSmoke ? 2 : 10)->Iterations(kSmoke ? 1 : 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VoiceTool)->Arg(kSmoke ? 3 : 600)->Iterations(kSmoke ? 1 : 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
