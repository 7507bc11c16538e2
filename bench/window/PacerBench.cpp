// The window's frame pacer at 30 frames a second with nothing to draw: the CPU it burns waiting
// beside plain sleeping to the same deadline (the floor) and beside sleeping to a millisecond
// short and yielding in a loop the rest (how the pacer waited before).
// Read the CPU column: the pacer's spin adds at most FramePacer::kSpin of CPU to the floor a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backend/sdl/FramePacer.h"

namespace {

constexpr int kFps = 30;
// The smoke run (PAWVELLA_BENCH_SMOKE) waits a few frames only.
const int kFrames = std::getenv("PAWVELLA_BENCH_SMOKE") ? 3 : 60;
using Clock = std::chrono::steady_clock;
const auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFps));

void Pacer(benchmark::State& state) {
    eng::FramePacer pacer;
    pacer.Tick();
    for (auto _ : state) {
        pacer.WaitForNextFrame(kFps);
        pacer.Tick();
    }
}
BENCHMARK(Pacer)->Name("Pace30/FramePacer")->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMicrosecond);

void Sleeping(benchmark::State& state) {
    auto start = Clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(start + kFrame);
        start = Clock::now();
    }
}
BENCHMARK(Sleeping)->Name("Pace30/SleepFloor")->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMicrosecond);

void SleepThenYield(benchmark::State& state) {
    auto start = Clock::now();
    for (auto _ : state) {
        const auto due = start + kFrame;
        if (due - Clock::now() > std::chrono::milliseconds(2))
            std::this_thread::sleep_for(due - Clock::now() - std::chrono::milliseconds(1));
        while (Clock::now() < due) std::this_thread::yield();
        start = Clock::now();
    }
}
BENCHMARK(SleepThenYield)->Name("Pace30/YieldLastMs")->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
