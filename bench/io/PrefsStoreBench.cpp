// Latency of the player-preferences store as the game sees it: a SetInt of a changed value
// (committed to the WAL before it returns) and a GetInt (served from the cache). Every write is
// timed on its own so the background checkpoints, which run every few hundred writes, show up in
// the 99th percentile. Budget for writes: median <= 50 us, p99 <= 100 us.
//
// PAWVELLA_BENCH_SMOKE=1 keeps every run to a handful of calls, to prove the program still works.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "bench/io/LatencySamples.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"

namespace eng::bench {
namespace {

constexpr double kWriteMedianBudgetMicros = 50.0;
constexpr double kWriteP99BudgetMicros = 100.0;
constexpr int kReadsPerSample = 64;
constexpr int kKeys = 100;  // about as many as the game keeps

bool SmokeMode() {
    const char* smoke = std::getenv("PAWVELLA_BENCH_SMOKE");
    return smoke && std::strcmp(smoke, "1") == 0;
}

std::string KeyName(int i) { return "Key" + std::to_string(i); }

// A store in a fresh temporary folder, filled with kKeys ints, removed with its folder afterwards.
class TempStore {
public:
    TempStore() : dir_(DataFolder::MakeTempDir("paw-bench-io-")) {
        if (dir_.empty() || !store_.Open(dir_ / PrefsStore::DefaultFileName)) return;
        for (int i = 0; i < kKeys; ++i)
            if (!store_.SetInt(KeyName(i), i)) return;
        ready_ = true;
    }
    ~TempStore() {
        store_.Close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    bool Ready() const { return ready_; }
    PrefsStore& Store() { return store_; }
    std::string Error() const { return dir_.empty() ? "cannot make a temp folder" : store_.LastError(); }

private:
    std::filesystem::path dir_;
    PrefsStore store_;
    bool ready_ = false;
};

void BM_StoreSetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.Ready()) {
        state.SkipWithError(temp.Error().c_str());
        return;
    }
    PrefsStore& store = temp.Store();
    LatencySamples samples(static_cast<std::size_t>(state.max_iterations));
    int value = kKeys;
    int key = 0;
    for (auto _ : state) {
        const std::string& name = KeyName(key);  // built outside the timed span below
        const auto start = LatencySamples::Clock::now();
        const bool ok = store.SetInt(name, ++value);
        const auto end = LatencySamples::Clock::now();
        if (!ok) {
            state.SkipWithError(store.LastError().c_str());
            break;
        }
        samples.Add(state, start, end);
        key = (key + 1) % kKeys;
    }
    // A smoke run has too few samples to judge the budget by.
    if (SmokeMode())
        samples.Report(state);
    else
        samples.Report(state, kWriteMedianBudgetMicros, kWriteP99BudgetMicros);
}

// One iteration times kReadsPerSample reads; the reported (manual) time and the counters are per
// read, only the CPU column counts the whole batch.
void BM_StoreGetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.Ready()) {
        state.SkipWithError(temp.Error().c_str());
        return;
    }
    const PrefsStore& store = temp.Store();
    const std::string names[] = {KeyName(3), KeyName(41), KeyName(77), KeyName(99)};
    LatencySamples samples(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = LatencySamples::Clock::now();
        for (int i = 0; i < kReadsPerSample; ++i) benchmark::DoNotOptimize(store.GetInt(names[i & 3], -1));
        const auto end = LatencySamples::Clock::now();
        samples.Add(state, start, end, kReadsPerSample);
    }
    samples.Report(state);
}

}  // namespace
}  // namespace eng::bench

int main(int argc, char** argv) {
    using namespace eng::bench;
    const bool smoke = SmokeMode();
    // Fixed counts so that every run has enough samples for a stable 99th percentile.
    const benchmark::IterationCount writes = smoke ? 32 : 20000;
    const benchmark::IterationCount readSamples = smoke ? 32 : 20000;
    benchmark::RegisterBenchmark("PrefsStore/SetInt", BM_StoreSetInt)
        ->Iterations(writes)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PrefsStore/GetInt", BM_StoreGetInt)
        ->Iterations(readSamples)
        ->UseManualTime()
        ->Unit(benchmark::kNanosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
