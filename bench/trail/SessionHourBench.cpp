// The "Brooktail" scene over a long session, headless, with the demo bot playing:
//   Session_Frame/0:    a frame of the game's first minutes (the floor);
//   Session_Frame/900:  a frame after a game quarter of an hour, when the difficulty has reached
//                       its top (routes of up to 15 hops) and stays there;
//   Session_Frame/3600: a frame of the minutes after a game hour of play (216000 frames at 60 Hz).
// Each measures a fixed 7200 frames, so all three cover the same length of play.
// Budget: the frame after the hour stays within 1.1x the frame after the quarter hour (the
// same difficulty) and 1.25x the floor, and the heap grows by less than 256 KB over the hour
// (counter heap_growth_KB: the least the allocator held over two game minutes after the
// hour against the same before it; Session_Frame/0 shows its noise). What
// may grow is the chunk list itself, which keeps every chunk's walkable map (about 0.4 KB a
// chunk with its index entries). The counters also show how long the path has grown (chunks)
// and how many coins wait parked for their next drop (parked_coins).
// The smoke run (PAWVELLA_BENCH_SMOKE) plays one game minute instead of the hour.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/DemoMode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/services/CoinController.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/session/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {

const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;

size_t HeapInUse() { return mallinfo2().uordblks; }

// The least the allocator held over two game minutes of play, sampled every half second: what
// stays allocated, without the turn-by-turn churn of routes and hops.
size_t SettledHeap(eng::test::GameHarness& h) {
    size_t least = HeapInUse();
    for (int sample = 0; sample < (kSmoke ? 4 : 240); ++sample) {
        h.Step(30);
        least = std::min(least, HeapInUse());
    }
    return least;
}

int ParkedCoins() {
    auto* coins = Brooktail::CoinManager::Instance.get();
    int parked = 0;
    if (coins)
        for (int i = 0; i < coins->transform().childCount(); ++i)
            if (coins->transform().GetChild(i)->GetComponent<Brooktail::CoinController>()) ++parked;
    return parked;
}

void Session_Frame(benchmark::State& state) {
    eng::DemoMode::requested = true;
    eng::test::GameHarness h;
    Brooktail::RegisterTrailComponents();
    h.LoadScene("Brooktail");
    h.Step(2);
    Brooktail::GameManager::Instance->StartNewSession();
    h.RunFor(5);  // the first turn is under way
    const size_t heapAtStart = SettledHeap(h);
    const float played = kSmoke && state.range(0) > 0 ? 60.0f : static_cast<float>(state.range(0));
    h.RunFor(played);
    const long grown = static_cast<long>(SettledHeap(h)) - static_cast<long>(heapAtStart);
    auto* env = eng::GameObject::Find("Board")->GetComponent<Brooktail::EnvironmentManager>();
    state.counters["heap_growth_KB"] = static_cast<double>(grown) / 1024.0;
    state.counters["chunks"] = env ? static_cast<double>(env->GeneratedChunks().size()) : 0.0;
    state.counters["parked_coins"] = ParkedCoins();
    for (auto _ : state) h.Step();
    eng::DemoMode::requested = false;
}

}  // namespace

BENCHMARK(Session_Frame)->Arg(0)->Arg(900)->Arg(3600)->Unit(benchmark::kMicrosecond)->Iterations(kSmoke ? 60 : 7200);
