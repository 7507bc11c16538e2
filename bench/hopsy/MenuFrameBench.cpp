// One headless frame of the hopping game's menu screens: the title screen with its showcase
// bouncing (the panel's texts, the pedestal's overlap test every falling frame), and the
// character screen with the chosen character turning above its list.
#include <benchmark/benchmark.h>

#include "game/ads/AdsComponents.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "tests/support/GameHarness.h"

namespace {

void RunScreen(benchmark::State& state, const char* scene) {
    cat::RegisterAdsComponents();
    Tidewell::RegisterHopsyComponents();
    eng::test::GameHarness h;
    h.LoadScene(scene);
    h.RunFor(2.0f);  // settled: the panel in place, the ads loaded, the showcase bouncing
    for (auto _ : state) h.Step();
}

void BM_HopsyHomeFrameWithTheShowcaseBouncing(benchmark::State& state) { RunScreen(state, "Hopsy_Home"); }
BENCHMARK(BM_HopsyHomeFrameWithTheShowcaseBouncing)->Unit(benchmark::kMicrosecond);

void BM_HopsyCharacterFrame(benchmark::State& state) { RunScreen(state, "Hopsy_Character"); }
BENCHMARK(BM_HopsyCharacterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
