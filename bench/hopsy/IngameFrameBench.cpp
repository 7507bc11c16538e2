// One headless frame of the hopping game in play: the bot steers, platforms sweep, bounce and are
// recycled, coins spin, effects fade. A fresh attempt is loaded whenever one ends.
#include <benchmark/benchmark.h>

#include "engine/core/DemoMode.h"
#include "game/ads/AdsComponents.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "tests/support/GameHarness.h"

namespace {

void BM_HopsyIngameFrameInPlay(benchmark::State& state) {
    cat::RegisterAdsComponents();
    Tidewell::RegisterHopsyComponents();
    eng::DemoMode::requested = true;
    eng::test::GameHarness h;
    h.LoadScene("Hopsy_Ingame");
    h.RunFor(2.0f);  // settled: the first platforms made, the ball bouncing
    for (auto _ : state) h.Step();
    eng::DemoMode::requested = false;
}
BENCHMARK(BM_HopsyIngameFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
