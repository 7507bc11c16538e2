// Flock route planning: the longest route the difficulty can ask for (18 hops plus the ten
// spare ones = 28) from the cells a leader really reaches on generated paths over many seeds.
//   Route/Remembering: the planner as the game runs it; counters "p50_us", "p99_us", "max_us"
//                      over every planned state (budget: p99 at most 1 ms).
//   Route/Plain:       the plain depth-first search from the same states, for comparison.
//   Pocket/*:          a blind pocket with no route of 28 hops, where the plain search repeats
//                      itself and the remembering planner solves each state once.
//   Lookup/N:          the cell questions the planner and the flock ask (walkable? which way is
//                      up?) about the newest chunk's cells and the ring of cells around it, off
//                      the path, on a path of N chunks (4 at the start of a game, about 140
//                      after a game hour, 1000 after a very long one). Budget: flat in N, the
//                      1000-chunk figure within 1.2x the 4-chunk one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/TrailComponents.h"
#include "minigames/trail/environment/EnvironmentChunk.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"
#include "minigames/trail/flock/JumpRoutePlanner.h"
#include "tests/support/GameHarness.h"

namespace {

using Brooktail::Cell;
using Brooktail::JumpRoutePlanner;

// Matches the largest request WalkLeader makes, so the timed plans are as long as the longest ones
// on the walk.
constexpr int kLongestRoute = 28;

// A bare board with only the three components that planning needs. The harness is declared first,
// so it exists before the constructor body creates any objects and is torn down after the plain
// pointer env is gone.
struct Board {
    eng::test::GameHarness harness;
    Brooktail::EnvironmentManager* env = nullptr;

    Board() {
        Brooktail::RegisterTrailComponents();
        auto* go = eng::GameObject::Create("Board");
        auto* converter = go->AddComponent<Brooktail::EnvironmentUnitToRealWorldConverter>();
        auto* builder = go->AddComponent<Brooktail::EnvironmentChunkBuilder>();
        builder->unitConverter = converter;
        env = go->AddComponent<Brooktail::EnvironmentManager>();
        env->chunkBuilder = builder;
        env->unitConverter = converter;
    }
};

// Only the variable's presence counts here, so even a value of 0 turns smoke mode on.
bool Smoke() { return std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr; }

// Plans one route from each start and returns the times in the same order. The random seeds depend
// only on seedBase and position, so the remembering and the plain planner get identical seeds for
// identical starts.
std::vector<double> PlanAll(Brooktail::EnvironmentManager& env, const std::vector<std::pair<Cell, Cell>>& starts,
                            bool remember, uint64_t seedBase) {
    std::vector<double> micros;
    micros.reserve(starts.size());
    uint64_t k = seedBase;
    for (auto [last, current] : starts) {
        // Building the planner belongs to the timed span, since each plan uses a new one.
        auto t0 = std::chrono::steady_clock::now();
        JumpRoutePlanner planner(env, 0.8f, ++k, remember);
        auto route = planner.GetJumpRoute(last, current, kLongestRoute);
        benchmark::DoNotOptimize(route.data());
        auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return micros;
}

// Sorts its own copy and picks the nearest rank. Five values at p = 0.5 give 0.5 * 4 + 0.5 = 2.5,
// cut to index 2, the middle one; p = 1 gives the last. An empty list yields 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(index, v.size() - 1)];
}

// Walks a leader over a generated path as the game does and notes where each turn starts.
std::vector<std::pair<Cell, Cell>> WalkLeader(Brooktail::EnvironmentManager& env, uint32_t seed, int turns) {
    // Seeding comes before the first chunk is generated, so whatever generation draws from this
    // generator repeats for the same seed.
    eng::Random::InitState(seed);
    env.Clear();
    env.GenerateNextChunk();
    std::vector<std::pair<Cell, Cell>> starts;
    // The first turn starts as if the leader had just hopped from {3, -1} to {3, 0}.
    Cell last{3, -1};
    Cell current{3, 0};
    for (int t = 0; t < turns; ++t) {
        // The chunks are brought up to date before planning, because the planner reads the board
        // around the current cell.
        env.KeepChunksAround(current, 1);
        starts.push_back({last, current});
        // Turns stay below 1000, so no two walks share a planner seed: seed 2 at turn 5 gives
        // 2005.
        JumpRoutePlanner planner(env, 0.8f, seed * 1000u + static_cast<uint64_t>(t));
        // Turn lengths cycle through 3 to 18, so the planner is asked for 13 to 28.
        int n = 3 + t % 16;
        auto route = planner.GetJumpRoute(last, current, n + 10);
        if (route.size() < 2) break;
        // The leader stops after n cells of the route, or at its end if that is shorter. With n =
        // 3 and 13 cells, end is 2, so last becomes route[1] and current route[2].
        size_t end = std::min(route.size(), static_cast<size_t>(n)) - 1;
        last = route[end - (end > 0 ? 1 : 0)];
        current = route[end];
        if (end == 0) break;
    }
    return starts;
}

void RunRoute(benchmark::State& state, bool remember) {
    Board board;
    int seeds = Smoke() ? 2 : 40;
    int turns = Smoke() ? 5 : 60;
    std::vector<double> all;
    for (auto _ : state) {
        // Emptied on every iteration, so the counters describe one full pass over the seeds.
        all.clear();
        for (int s = 1; s <= seeds; ++s) {
            // WalkLeader runs the planner itself, so its work must stay out of the benchmark's
            // time.
            state.PauseTiming();
            auto starts = WalkLeader(*board.env, static_cast<uint32_t>(s), turns);
            state.ResumeTiming();
            // Shifting by 20 bits leaves about a million planner seeds for each walk, far more
            // than its 60 turns at most, so the ranges never overlap.
            auto micros = PlanAll(*board.env, starts, remember, static_cast<uint64_t>(s) << 20);
            all.insert(all.end(), micros.begin(), micros.end());
        }
    }
    state.counters["routes"] = static_cast<double>(all.size());
    state.counters["p50_us"] = Percentile(all, 0.5);
    state.counters["p99_us"] = Percentile(all, 0.99);
    state.counters["max_us"] = Percentile(all, 1.0);
}

void Route_Remembering(benchmark::State& state) { RunRoute(state, true); }
void Route_Plain(benchmark::State& state) { RunRoute(state, false); }

void RunPocket(benchmark::State& state, bool remember) {
    Board board;
    auto chunk = std::make_unique<Brooktail::EnvironmentChunk>(Cell::Up(), Cell{6, 8}, Cell::Zero(),
                                                                board.env->UnitConverter());
    // Opens i from 1 to 4 and j from 0 to 6, which is 28 cells, and blocks both sides and the far
    // row.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 8; ++j) chunk->SetWalkableLocal(i, j, i > 0 && i < 5 && j < 7);
    // The board takes ownership here and chunk is null afterwards, so the walkable map has to be
    // filled in before.
    board.env->AppendChunk(std::move(chunk));
    uint64_t seed = 0;
    for (auto _ : state) {
        JumpRoutePlanner planner(*board.env, 0.4f, ++seed, remember);
        auto route = planner.GetJumpRoute({3, -1}, {3, 0}, kLongestRoute);
        benchmark::DoNotOptimize(route.data());
    }
}

void Pocket_Remembering(benchmark::State& state) { RunPocket(state, true); }
void Pocket_Plain(benchmark::State& state) { RunPocket(state, false); }

void Lookup(benchmark::State& state) {
    Board board;
    eng::Random::InitState(3);
    for (int64_t k = 0; k < state.range(0); ++k) board.env->GenerateNextChunk();
    const Brooktail::EnvironmentChunk& newest = *board.env->GeneratedChunks().back();
    std::vector<Cell> cells;
    for (int x = -2; x < newest.Size().x + 2; ++x)
        for (int y = -2; y < newest.Size().y + 2; ++y) cells.push_back(newest.IndexOffset() + Cell{x, y});
    for (auto _ : state) {
        int walkable = 0;
        for (Cell c : cells) {
            walkable += board.env->IsWalkableCeil(c) ? 1 : 0;
            benchmark::DoNotOptimize(board.env->GetUpDir(c));
        }
        benchmark::DoNotOptimize(walkable);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()) * 2);
}

}  // namespace

BENCHMARK(Route_Remembering)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Route_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Pocket_Remembering)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pocket_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup)->Arg(4)->Arg(140)->Arg(1000)->Unit(benchmark::kMicrosecond);


BENCHMARK_MAIN();
