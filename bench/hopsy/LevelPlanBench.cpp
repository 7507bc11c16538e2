// Building the plan of a long level: the work of a level start before the first platform.
#include <benchmark/benchmark.h>

#include "minigames/hopsy/config/LevelGenerator.h"
#include "tests/support/GameHarness.h"

namespace {

// 20 groups of 9 or 10 platforms each: about 200 planned platforms.
Tidewell::LevelConfig LongLevel() {
    Tidewell::LevelConfig config;
    config.minLevel = 1;
    config.maxLevel = 1000;
    for (int i = 0; i < 20; ++i) {
        Tidewell::PlatformConfig group;
        group.platformType = static_cast<Tidewell::PlatformType>(i % 5);
        group.platformSize = static_cast<Tidewell::PlatformSize>(i % 3);
        group.minPlatform = 9;
        group.maxPlatform = 10;
        group.coinFrequency = 0.3f;
        config.listPlatformConfig.push_back(group);
    }
    return config;
}

void BM_BuildLevelPlanOf200Platforms(benchmark::State& state) {
    eng::test::GameHarness h;
    Tidewell::LevelConfig config = LongLevel();
    std::vector<Tidewell::PlatformCreationData> plan;
    int total = 0;
    for (auto _ : state) {
        Tidewell::LevelGenerator::BuildLevelPlan(config, plan, total);
        benchmark::DoNotOptimize(plan.data());
    }
    state.counters["platforms"] = static_cast<double>(plan.size());
}
BENCHMARK(BM_BuildLevelPlanOf200Platforms)->Unit(benchmark::kMicrosecond);

}  // namespace


