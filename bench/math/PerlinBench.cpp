// A 10,000-point sample of the noise, as a grid path of 100 x 100 cells asks for it.
#include <benchmark/benchmark.h>

#include "engine/math/Mathf.h"

namespace {

void BM_PerlinNoise10000Points(benchmark::State& state) {
    const float scale = 1.0f / 100.0f;
    const float offsetX = 0.37f, offsetY = 0.81f;
    for (auto _ : state) {
        float sum = 0;
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y) sum += eng::Mathf::PerlinNoise(offsetX + x * scale, offsetY + y * scale);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PerlinNoise10000Points)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
