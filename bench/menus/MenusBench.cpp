// What the menus cost: a frame of the courtyard with its menu and the cat under the stick, a
// frame of the main menu with the back key's check, and a scene change from the main menu to the
// indoor walk scene and back (fade, background load, activation), as the walk button and the
// walk scene's back button make it.
#include <benchmark/benchmark.h>

#include "engine/input/InputService.h"
#include "game/GameComponents.h"
#include "game/menus/UIOutDoor.h"
#include "game/menus/UIWalkSceneOld.h"
#include "tests/support/GameHarness.h"

namespace {

void CourtyardFrameWithTheCatWalking(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("OutScene");
    h.RunFor(2.5f);
    h.app().Service<eng::InputService>().SetVirtualStick(eng::Vector2{0.3f, 1});
    h.RunFor(0.5f);
    for (auto _ : state) h.Step();
}
BENCHMARK(CourtyardFrameWithTheCatWalking);

void MainMenuFrame(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    h.RunFor(2.5f);
    for (auto _ : state) h.Step();
    state.SetLabel(cat::UIOutDoor::instance ? "menu up" : "NO MENU");
}
BENCHMARK(MainMenuFrame);

void WalkInAndBack(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    h.Step(2);
    for (auto _ : state) {
        cat::UIOutDoor::instance->GoToWalk();
        h.RunUntil([&] { return h.activeSceneName() == "InDoorScene" && cat::UIWalkSceneOld::Instance; }, 5);
        h.Step();
        cat::UIWalkSceneOld::Instance->BackToMain();
        h.RunUntil([&] { return h.activeSceneName() == "MainScene" && cat::UIOutDoor::instance; }, 5);
        h.Step();
    }
    state.SetLabel(h.activeSceneName() == "MainScene" ? "round trips" : "LOST");
}
BENCHMARK(WalkInAndBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
