// The repeat tool's file ends, on a long input: a WAV heard through the file microphone at the
// capture rate and a mix streamed to a WAV file, frame by frame. Memory must stay flat in the
// length: the counter "rssGrowthMB" is how much the process's peak memory grew over the run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/audio/WavFileMicrophone.h"
#include "engine/audio/WavStreamWriter.h"
#include "engine/io/DataFolder.h"

namespace {

constexpr int kInputRate = 11025;
constexpr int kCaptureRate = 10000;
constexpr int kMixRate = 44100;

double PeakRssMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A voice-like input of the given length, written in pieces so that making it costs no memory.
void WriteInput(const std::string& path, int seconds) {
    std::string error;
    auto writer = eng::WavStreamWriter::Open(path, 1, kInputRate, &error);
    std::vector<float> block(kInputRate);
    for (int s = 0; s < seconds; ++s) {
        for (int i = 0; i < kInputRate; ++i)
            block[static_cast<size_t>(i)] = 0.3f * static_cast<float>(std::sin(0.07 * (s * kInputRate + i)));
        writer->Write(block.data(), block.size(), 1, kInputRate);
    }
    writer->Finish(&error);
}

void HearAndWriteAFile(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    const auto folder = eng::DataFolder::MakeTempDir("pawvella-bench-stream");
    const std::string input = (folder / "in.wav").string();
    WriteInput(input, seconds);
    const double before = PeakRssMB();
    for (auto _ : state) {
        eng::WavFileMicrophone mic(input);
        std::string error;
        auto stream = mic.Open("WAV Microphone", kCaptureRate, error);
        auto out = eng::WavStreamWriter::Open((folder / "out.wav").string(), 1, kMixRate, &error);
        std::vector<float> heard(kCaptureRate / 60 + 1), mix(kMixRate / 60);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            stream->Advance(1.0 / 60);
            heard.resize(stream->Read(std::span<float>(heard.data(), heard.capacity())));
            for (size_t i = 0; i < mix.size(); ++i) mix[i] = heard.empty() ? 0 : heard[i * heard.size() / mix.size()];
            out->Write(mix.data(), mix.size(), 1, kMixRate);
        }
        benchmark::DoNotOptimize(out->Finish(&error));
    }
    state.counters["rssGrowthMB"] = PeakRssMB() - before;
    state.counters["xRealTime"] =
        benchmark::Counter(static_cast<double>(seconds) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}

const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;

}  // namespace

BENCHMARK(HearAndWriteAFile)
    ->ArgName("seconds")
    ->Args({kSmoke ? 5 : 60})
    ->Args({kSmoke ? 10 : 600})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
