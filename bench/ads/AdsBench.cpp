// What the ad manager costs the game: a headless frame with the manager and both simulated
// networks up (banner loaded, ads waiting), and one scene-change decision that loads the scene
// without an ad (the common case between ads).
#include <benchmark/benchmark.h>

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "tests/support/GameHarness.h"

namespace {

cat::MobileAdsManager* StartManager(eng::test::GameHarness& h) {
    cat::RegisterGameComponents();
    eng::ads::AdScript script;
    script.primaryInit.delay = 0;
    script.videoInit.delay = 0;
    eng::ads::SimulatedAdNetworks::Current().UseScript(script);
    auto* manager = h.Create("MobileAdsManager")->AddComponent<cat::MobileAdsManager>();
    h.RunFor(2);
    return manager;
}

void FrameWithTheAdManager(benchmark::State& state) {
    eng::test::GameHarness h;
    StartManager(h);
    for (auto _ : state) h.Step();
    state.SetLabel("manager + both networks, nothing showing");
}
BENCHMARK(FrameWithTheAdManager);

void SceneChangeDecisionWithoutAnAd(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::MobileAdsManager* manager = StartManager(h);
    for (auto _ : state) {
        cat::PlayerPrefsKey::SceneChangeTimes = 0;
        cat::PlayerPrefsKey::ShowSceneAdsTimes = 100;  // never due: the decision, then the load request
        manager->ShowInterstitialAds("");
    }
    eng::Log::ClearCaptured();
}
BENCHMARK(SceneChangeDecisionWithoutAnAd);

void BlackoutQuery(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::MobileAdsManager* manager = StartManager(h);
    for (auto _ : state) benchmark::DoNotOptimize(manager->IsCanShowReward());
    state.SetLabel("reads the local clock");
}
BENCHMARK(BlackoutQuery);

}  // namespace

BENCHMARK_MAIN();
