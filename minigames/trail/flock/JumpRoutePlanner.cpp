/*
 * Searches recursively for a route of an exact length: Solve orders the possible ways, asks
 * GetJumpRoute for the rest one step shorter, and puts its own cell in front of the first answer
 * that fits. Random choices are derived from the seed and the state, so the order in which states
 * are visited cannot change an answer.
 */
#include "minigames/trail/flock/JumpRoutePlanner.h"

#include <algorithm>

#include "minigames/trail/environment/EnvironmentManager.h"

namespace Brooktail {

namespace {

// A SplitMix64 step, which scatters nearby inputs such as neighbouring cells into unrelated
// values.
uint64_t Mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Pack(Cell c) {
    // Going through uint32_t keeps a negative y from sign-extending over x's half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) | static_cast<uint32_t>(c.y);
}

}  // namespace

size_t JumpRoutePlanner::StateHash::operator()(const State& s) const noexcept {
    return static_cast<size_t>(Mix(Mix(Pack(s.current)) ^ Pack(s.last - s.current) ^ (static_cast<uint64_t>(s.steps) << 40)));
}

JumpRoutePlanner::Draws::Draws(uint64_t planSeed, const State& s)
    : x(Mix(Mix(Mix(planSeed) ^ Pack(s.last)) ^ Pack(s.current)) ^ static_cast<uint64_t>(s.steps)) {}

uint64_t JumpRoutePlanner::Draws::Next() {
    x = Mix(x);
    return x;
}

float JumpRoutePlanner::Draws::Value01() {
    // 24 bits fit a float exactly, so the largest draw cannot round up to 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);  // [0, 1)
}

bool JumpRoutePlanner::Draws::Coin() { return (Next() >> 63) != 0; }

JumpRoutePlanner::JumpRoutePlanner(const EnvironmentManager& env, float rate, uint64_t planSeed, bool rememberStates)
    : environment(env), directionChangeRate(rate), seed(planSeed), remember(rememberStates) {}

std::vector<Cell> JumpRoutePlanner::GetJumpRoute(Cell lastCeil, Cell crrCeil, int jumpStepCount) {
    if (jumpStepCount < 0) return {};
    State state{lastCeil, crrCeil, jumpStepCount};
    if (!remember) return Solve(state);
    if (auto it = remembered.find(state); it != remembered.end()) return it->second;
    std::vector<Cell> route = Solve(state);
    // Failures are stored as empty routes, which spares searching the same dead end again.
    remembered.emplace(state, route);
    return route;
}

std::vector<Cell> JumpRoutePlanner::Candidates(const State& s) const {
    Cell up = environment.GetUpDir(s.current);
    Cell right = environment.GetRightDir(s.current);
    std::vector<Cell> candidates{up, right, -right};
    std::erase(candidates, s.last - s.current);
    // Backwards, so an erase does not shift the indices still to be checked.
    for (int k = static_cast<int>(candidates.size()) - 1; k >= 0; --k)
        if (!environment.IsWalkableCeil(s.current + candidates[static_cast<size_t>(k)]))
            candidates.erase(candidates.begin() + k);
    return candidates;
}

// An insertion sort whose comparison is a fair coin each time it is asked.
void JumpRoutePlanner::ShuffleByCoinSort(std::vector<Cell>& cells, Draws& draws) {
    // The orders are not equally likely: of three ways, the third stays last half the time.
    for (size_t i = 1; i < cells.size(); ++i)
        for (size_t j = i; j > 0 && draws.Coin(); --j) std::swap(cells[j], cells[j - 1]);
}

std::vector<Cell> JumpRoutePlanner::Solve(const State& s) {
    ++calls;
    std::vector<Cell> candidates = Candidates(s);
    // Comes before the zero-step test, so even a route's final cell needs a walkable way onward.
    if (candidates.empty()) return {};
    if (s.steps == 0) return {s.current};
    Draws draws(seed, s);
    Cell straight = s.current - s.last;
    auto straightAt = std::find(candidates.begin(), candidates.end(), straight);
    float v = draws.Value01();
    if (v < directionChangeRate || straightAt == candidates.end())
        ShuffleByCoinSort(candidates, draws);
    else
        std::rotate(candidates.begin(), straightAt, straightAt + 1);
    for (Cell d : candidates) {
        std::vector<Cell> sub = GetJumpRoute(s.current, s.current + d, s.steps - 1);
        if (static_cast<int>(sub.size()) != s.steps) continue;
        // The rest was planned without knowing the cells before it, so a loop back to this cell is
        // caught here.
        if (std::find(sub.begin(), sub.end(), s.current) != sub.end()) continue;
        sub.insert(sub.begin(), s.current);
        return sub;
    }
    return {};
}

}  // namespace Brooktail
