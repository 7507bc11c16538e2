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
    if (!cat::UIOutDoor::instance) return state.SkipWithError("MainScene shows no main menu");
    for (auto _ : state) h.Step();
    state.SetLabel("menu up");
}
BENCHMARK(MainMenuFrame);

void WalkInAndBack(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    h.Step(2);
    if (!cat::UIOutDoor::instance) return state.SkipWithError("MainScene shows no main menu");
    for (auto _ : state) {
        cat::UIOutDoor::instance->GoToWalk();
        if (!h.RunUntil([&] { return h.activeSceneName() == "InDoorScene" && cat::UIWalkSceneOld::Instance; }, 5))
            return state.SkipWithError("the walk did not reach InDoorScene");
        h.Step();
        cat::UIWalkSceneOld::Instance->BackToMain();
        if (!h.RunUntil([&] { return h.activeSceneName() == "MainScene" && cat::UIOutDoor::instance; }, 5))
            return state.SkipWithError("the way back did not reach MainScene");
        h.Step();
    }
    state.SetLabel("round trips");
}
BENCHMARK(WalkInAndBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
