#pragma once
// Plans the leader's route: a depth-first search over the path's cells that prefers going
// straight on (unless a draw below directionChangeRate shuffles the ways), never steps back
// and never visits a cell twice.
//
// Each call's draws come from a hash of the plan's seed and the call's own arguments, so the
// answer for (last, current, steps) is a pure function of them within one plan, and a solved
// state is remembered instead of searched again. That keeps boxed-in stretches from costing
// exponential time. With remembering switched off it is the plain search, for comparison.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "minigames/trail/environment/Cell.h"

namespace Brooktail {

class EnvironmentManager;

class JumpRoutePlanner {
public:
    JumpRoutePlanner(const EnvironmentManager& environment, float directionChangeRate, uint64_t seed,
                     bool remember = true);

    // [current, ...] with steps + 1 cells, or empty when no such route exists.
    std::vector<Cell> GetJumpRoute(Cell lastCeil, Cell crrCeil, int jumpStepCount);

    size_t RememberedStates() const { return remembered.size(); }
    uint64_t SearchCalls() const { return calls; }

private:
    struct State {
        Cell last;
        Cell current;
        int steps;
        bool operator==(const State&) const = default;
    };
    struct StateHash {
        size_t operator()(const State& s) const noexcept;
    };
    // The uniform draws of one call: the straight-on test value and the shuffle's coin flips.
    class Draws {
    public:
        Draws(uint64_t seed, const State& state);
        float Value01();
        bool Coin();

    private:
        uint64_t Next();
        uint64_t x;
    };

    std::vector<Cell> Solve(const State& state);
    std::vector<Cell> Candidates(const State& state) const;
    static void ShuffleByCoinSort(std::vector<Cell>& cells, Draws& draws);

    const EnvironmentManager& environment;
    float directionChangeRate;
    uint64_t seed;
    bool remember;
    uint64_t calls = 0;
    std::unordered_map<State, std::vector<Cell>, StateHash> remembered;
};

}  // namespace Brooktail
