// Headless start to the main scene: a new App, the first scene, the loading scene and its bar,
// until "MainScene" is active. This is what a player waits for, less the window.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameComponents.h"
#include "tests/support/GameHarness.h"

namespace {

void HeadlessStartToMainScene(benchmark::State& state) {
    cat::RegisterGameComponents();
    for (auto _ : state) {
        eng::test::GameHarness h;
        h.LoadScene("StartScene");
        bool reached = h.RunUntil([] { return eng::SceneManager::GetActiveScene().name() == "MainScene"; }, 5);
        if (!reached) state.SkipWithError("MainScene was not reached");
    }
}
BENCHMARK(HeadlessStartToMainScene)->Unit(benchmark::kMillisecond);

// One headless frame of the main scene once it has settled: the game's logic, the UI
// layout and hit-test, the audio mix and the null renderer's visibility pass.
void SettledSceneFrame(benchmark::State& state, const char* scene) {
    cat::RegisterGameComponents();
    eng::test::GameHarness h;
    h.LoadScene(scene);
    h.Step(5);
    for (auto _ : state) h.Step();
}
BENCHMARK_CAPTURE(SettledSceneFrame, MainScene, "MainScene")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
