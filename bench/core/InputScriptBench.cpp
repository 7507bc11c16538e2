// Loading an input script of n events written in descending frame order (the worst case for
// inserting each event at its place): the parse sorts once, so the time per event stays flat
// from 10^4 to 10^5 events (n log n), instead of growing with n.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/input/InputScript.h"

namespace eng::bench {
namespace {

std::string DescendingScript(int events) {
    std::string text = "{ \"events\": [";
    for (int i = 0; i < events; ++i) {
        if (i) text += ",";
        text += "{\"frame\":" + std::to_string(events - i) + ",\"type\":\"pointerMove\",\"x\":" + std::to_string(i % 500) +
                ",\"y\":10}";
    }
    return text + "] }";
}

void BM_LoadDescendingScript(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const std::string text = DescendingScript(events);
    for (auto _ : state) {
        std::string error;
        auto script = InputScript::Parse(text, "bench.json", error);
        if (!script || static_cast<int>(script->events.size()) != events) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(script);
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_LoadDescendingScript)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng::bench
