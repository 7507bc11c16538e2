#pragma once
// Per-call latencies of one benchmark run, turned into the median and 99th percentile that the
// budgets are written in. Each sample also feeds the benchmark's manual time, so Google
// Benchmark's own mean agrees with the samples.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace eng::bench {

class LatencySamples {
public:
    using Clock = std::chrono::steady_clock;

    explicit LatencySamples(std::size_t expected) { micros_.reserve(expected); }

    // callsPerSample > 1 spreads one timed span over that many calls (for calls too short to time
    // one by one without measuring the clock instead); times are always per call.
    void Add(benchmark::State& state, Clock::time_point start, Clock::time_point end, int callsPerSample = 1) {
        const double seconds = std::chrono::duration<double>(end - start).count() / callsPerSample;
        state.SetIterationTime(seconds);
        micros_.push_back(seconds * 1e6);
    }

    double Percentile(double p) {
        if (micros_.empty()) return 0.0;
        const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(micros_.size() - 1) + 0.5);
        std::nth_element(micros_.begin(), micros_.begin() + static_cast<std::ptrdiff_t>(rank), micros_.end());
        return micros_[rank];
    }

    // Adds median_us, p99_us and max_us counters and, when budgets are given, a label saying
    // whether the run kept them.
    void Report(benchmark::State& state, double medianBudgetMicros = 0.0, double p99BudgetMicros = 0.0) {
        const double median = Percentile(50.0);
        const double p99 = Percentile(99.0);
        const double max = micros_.empty() ? 0.0 : *std::max_element(micros_.begin(), micros_.end());
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["max_us"] = max;
        if (medianBudgetMicros > 0.0) {
            const bool kept = median <= medianBudgetMicros && p99 <= p99BudgetMicros;
            state.SetLabel(std::string(kept ? "within" : "OVER") + " budget (median <= " +
                           std::to_string(static_cast<int>(medianBudgetMicros)) + " us, p99 <= " +
                           std::to_string(static_cast<int>(p99BudgetMicros)) + " us)");
        }
    }

private:
    std::vector<double> micros_;
};

}  // namespace eng::bench
