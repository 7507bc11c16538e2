// The "Brooktail" scene's budgets, headless:
//   Frame/InPlay:       one frame of a game in play (the bot steering the flock through the
//                       arrow keys, the leader hopping, chunks kept ready); budget 0.25 ms median.
//   Chunk/WithDecoration: building one chunk from the scene's templates, its walkable map and
//                       every tree, fence, hay stack and bush on it; budget 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/core/DemoMode.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/session/AutoPlayer.h"
#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/GameSessionController.h"
#include "tests/support/GameHarness.h"

namespace {

void Frame_InPlay(benchmark::State& state) {
    eng::DemoMode::requested = true;
    eng::test::GameHarness h;
    Brooktail::RegisterTrailComponents();
    h.LoadScene("Brooktail");
    h.Step(2);
    Brooktail::GameManager::Instance->StartNewSession();
    h.RunFor(3);  // the first turn is under way
    for (auto _ : state) h.Step();
    eng::DemoMode::requested = false;
}

void Chunk_WithDecoration(benchmark::State& state) {
    eng::test::GameHarness h;
    Brooktail::RegisterTrailComponents();
    h.LoadScene("Brooktail");
    h.Step(2);
    auto* env = eng::GameObject::Find("Board")->GetComponent<Brooktail::EnvironmentManager>();
    int built = 0;
    for (auto _ : state) {
        env->GenerateNextChunk();
        if (++built % 40 == 0) {
            state.PauseTiming();
            env->Clear();
            h.Step();  // frees the discarded visuals
            env->GenerateNextChunk();
            state.ResumeTiming();
        }
    }
}

}  // namespace

BENCHMARK(Frame_InPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chunk_WithDecoration)->Unit(benchmark::kMicrosecond);
