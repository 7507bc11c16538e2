// What the cat's own life costs a frame in "MainScene": the frame with the behaviour tree, the
// navigation agent, the animator and the voice repeat all running (the cat wandering without a
// pause, its needs drifting), beside the same frame with the tree switched off (the cat idle).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/bt/BehaviourTree.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/voice/RepeatStateMachine.h"
#include "tests/support/GameHarness.h"

namespace {

void MainSceneFrame(benchmark::State& state) {
    const bool treeOn = state.range(0) == 1;
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    auto* tree = eng::FindObjectOfType<eng::bt::BehaviourTree>();
    if (!tree) {
        state.SkipWithError("no behaviour tree in MainScene");
        return;
    }
    // No pause between wanders, so that a walk runs in every measured frame.
    tree->SetVariableValue("IdleSeconds", 0.0f);
    tree->SetVariableValue("QuietSeconds", 0.0f);
    h.RunFor(3.0f);
    if (!treeOn) {
        tree->DisableBehavior();
        h.RunFor(0.5f);
    }
    for (auto _ : state) h.Step();
    const auto paths = tree->RunningTaskPaths();
    const auto* repeat = eng::FindObjectOfType<cat::RepeatStateMachine>();
    if (!repeat || !repeat->enabled()) return state.SkipWithError("the cat's voice repeat is off");
    if (treeOn && paths.empty()) return state.SkipWithError("the cat's tree runs nothing");
    state.SetLabel(treeOn ? "tree on: " + paths.back() : "tree off");
}
BENCHMARK(MainSceneFrame)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
