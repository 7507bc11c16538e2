/*
 * Checks the routes the leader hops and the record of them that limits where the flock may stand.
 * The planner is asked for a route by the cell the leader came from, the cell it stands on and the
 * number of hops, and answers with the cells including the start, or with none if it finds no
 * route. Boards are either drawn by hand, to force dead ends, or generated under fixed seeds.
 * Drawn chunks list their top row first, so the last string is y = 0. Later tests go through
 * LeaderController and JumpHistory, which work on such routes.
 */
#include <set>

#include "engine/core/Random.h"
#include "minigames/trail/flock/JumpHistory.h"
#include "minigames/trail/flock/JumpRoutePlanner.h"
#include "minigames/trail/flock/LeaderController.h"
#include "tests/minigames/trail/TrailFixture.h"

namespace Brooktail::test {
namespace {

class JumpRoutePlannerTest : public TrailFixture {
protected:
    // Checks the rules a route must keep, not its length: an empty route passes, so callers test
    // the size themselves. `last` is the cell the leader stood on before route[0].
    void ExpectLegalRoute(const std::vector<Cell>& route, Cell last, const std::string& what) {
        std::set<std::pair<int, int>> seen;
        for (size_t k = 0; k < route.size(); ++k) {
            Cell c = route[k];
            EXPECT_TRUE(seen.insert({c.x, c.y}).second) << what << ": cell visited twice at " << k;
            EXPECT_TRUE(env->IsWalkableCeil(c)) << what << ": blocked cell at " << k;
            if (k > 0) {
                Cell step = c - route[k - 1];
                EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << what << ": not one hop at " << k;
                // Up is read at the cell being left, because the forward direction changes from
                // chunk to chunk. A hop to the left is legal in an upward chunk but backwards in
                // one that runs right.
                EXPECT_NE(step, -env->GetUpDir(route[k - 1])) << what << ": backwards at " << k;
            }
        }
        if (route.size() > 1) {
            EXPECT_NE(route[1], last) << what << ": back to where the leader came from";
        }
    }
};

// Zero hops still need a way on from the cell, so that a route does not end where the next turn
// could not start. At (1, 0) the cell above is open; at (0, 2) nothing but the cell it came from
// is.
TEST_F(JumpRoutePlannerTest, ZeroStepsGiveTheCellItselfUnlessItIsBoxedIn) {
    AddDrawnChunk(Cell::Up(), {0, 0}, {
        "#.#",
        "...",
        "#.#",
        "#.#",
    });
    JumpRoutePlanner planner(*env, 0.4f, 7);
    EXPECT_EQ(planner.GetJumpRoute({1, -1}, {1, 0}, 0), (std::vector<Cell>{{1, 0}}));
    // (0, 2) has only the way back to (1, 2) and a blocked cell above.
    EXPECT_TRUE(planner.GetJumpRoute({1, 2}, {0, 2}, 0).empty());
}

TEST_F(JumpRoutePlannerTest, WithoutDirectionChangesTheRouteGoesStraightOnWhileItCan) {
    // Twenty open rows leave room beyond the 12 hops, so no wall forces a turn and a sidestep
    // could come from the change rate alone.
    AddDrawnChunk(Cell::Up(), {0, 0}, std::vector<std::string>(20, "......"));
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        JumpRoutePlanner planner(*env, 0.0f, seed);
        auto route = planner.GetJumpRoute({3, -1}, {3, 0}, 12);
        ASSERT_EQ(route.size(), 13u);
        for (int k = 0; k <= 12; ++k) EXPECT_EQ(route[static_cast<size_t>(k)], (Cell{3, k})) << "seed " << seed;
    }
}

TEST_F(JumpRoutePlannerTest, RoutesOnGeneratedPathsNeverRevisitACellNorGoBack) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        eng::Random::InitState(seed);
        env->Clear();
        for (int k = 0; k < 4; ++k) env->GenerateNextChunk();
        Cell last{3, -1};
        Cell current{3, 0};
        for (int turn = 0; turn < 6; ++turn) {
            // Seed and turn together give a distinct planner seed, for example 302 for seed 3 and
            // turn 2, so the turns do not repeat each other's choices.
            JumpRoutePlanner planner(*env, 0.8f, seed * 100 + static_cast<uint64_t>(turn));
            auto route = planner.GetJumpRoute(last, current, 28);
            ASSERT_EQ(route.size(), 29u) << "seed " << seed << " turn " << turn;
            ExpectLegalRoute(route, last, "seed " + std::to_string(seed));
            last = route[route.size() - 2];
            current = route.back();
            // Keeps at least two chunks beyond the one the leader stands in. With 4 chunks,
            // standing in chunk 2 gives 2 >= 4 - 2, so a fifth is added and the loop ends.
            while (env->GetChunkIndex(current) >= static_cast<int>(env->GeneratedChunks().size()) - 2)
                env->GenerateNextChunk();
        }
    }
}

// A remembered answer can match a fresh one only if the random choices depend on the seed and the
// state, not on how many draws came before. The state is the previous cell, the current cell and
// the hops left.
TEST_F(JumpRoutePlannerTest, ARememberedStateAnswersAsSolvingItAgainWould) {
    eng::Random::InitState(5);
    for (int k = 0; k < 5; ++k) env->GenerateNextChunk();
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        JumpRoutePlanner remembering(*env, 0.5f, seed);
        JumpRoutePlanner plain(*env, 0.5f, seed, false);
        auto first = remembering.GetJumpRoute({3, -1}, {3, 0}, 14);
        EXPECT_EQ(remembering.GetJumpRoute({3, -1}, {3, 0}, 14), first) << "asked again";
        EXPECT_EQ(plain.GetJumpRoute({3, -1}, {3, 0}, 14), first) << "solved again without memory, seed " << seed;
        // A state met inside the first plan, asked on its own.
        ASSERT_GE(first.size(), 3u);
        // The 14-hop plan has 15 cells. After its first hop 13 remain, so asking from there must
        // give its last 14 cells again.
        JumpRoutePlanner fresh(*env, 0.5f, seed, false);
        std::vector<Cell> tail(first.begin() + 1, first.end());
        EXPECT_EQ(fresh.GetJumpRoute(first[0], first[1], 13), tail) << "seed " << seed;
    }
}

// Routes do not go down in an upward chunk, so the seven open rows are crossed one after another.
// From x = 3 the first gives at most 3 cells and the other six give 4 each, 27 in all, while 28
// hops need 29.
TEST_F(JumpRoutePlannerTest, ABoxedInStretchSolvesEachStateOnce) {
    // A wide pocket that ends blind: no route of 28 hops exists, and the plain search tries the
    // pocket's many paths again and again before it gives up.
    AddDrawnChunk(Cell::Up(), {0, 0}, {
        "######",
        "#....#",
        "#....#",
        "#....#",
        "#....#",
        "#....#",
        "#....#",
        "#....#",
    });
    JumpRoutePlanner remembering(*env, 0.4f, 3);
    EXPECT_TRUE(remembering.GetJumpRoute({3, -1}, {3, 0}, 28).empty());
    size_t states = remembering.RememberedStates();
    EXPECT_EQ(remembering.SearchCalls(), states) << "every state is solved once";
    // The pocket has 4 x 7 = 28 open cells, a cell can be entered from 4 sides, and the hops left
    // run from 28 down to 0, which makes 29 values.
    EXPECT_LE(states, 28u * 4u * 29u) << "no more states than cells x arrivals x step counts";
    JumpRoutePlanner plain(*env, 0.4f, 3, false);
    EXPECT_TRUE(plain.GetJumpRoute({3, -1}, {3, 0}, 28).empty());
    EXPECT_GT(plain.SearchCalls(), 20 * remembering.SearchCalls()) << "the plain search repeats itself";
}

TEST_F(JumpRoutePlannerTest, WithoutRoomForTheSpareStepsTheTurnIsPlannedShorterInsteadOfStalling) {
    AddDrawnChunk(Cell::Up(), {0, 0}, {
        "######",
        "#....#",
        "#....#",
        "#....#",
    });
    // The limit of 11 cells comes from three open rows: 3 cells from x = 3 to the left wall, then
    // 4 in each of the two rows above.
    auto* leader = eng::GameObject::Create("Leader")->AddComponent<LeaderController>();
    leader->envManager = env;
    leader->SetPosition({3, 0}, {3, -1});
    // No route in the pocket is longer than 11 cells, so none has ten spare steps.
    for (int n : {3, 5}) {
        auto route = leader->PlanTurn(n);
        ASSERT_EQ(route.size(), static_cast<size_t>(n));
        EXPECT_EQ(route[0], (Cell{3, 0}));
        ExpectLegalRoute(route, {3, -1}, "n " + std::to_string(n));
    }
    // Fourteen cells cannot fit at all, so the planner has to settle for fewer than it was asked
    // for instead of returning nothing.
    auto longest = leader->PlanTurn(14);
    EXPECT_GE(longest.size(), 5u) << "the longest route the search finds";
    EXPECT_LE(longest.size(), 11u);
    ExpectLegalRoute(longest, {3, -1}, "n 14");
    leader->SetPosition({0, 5}, {0, 4});  // a blocked cell with no way on
    EXPECT_EQ(leader->PlanTurn(4), (std::vector<Cell>{{0, 5}})) << "the leader stays where it is";
}

// The route given to Start begins at the leader's own cell, and the cell it came from counts as
// reached at once. That makes (3, 0) the first unreached cell, while (3, 1) has to wait until (3,
// 0) is activated.
TEST(JumpHistory, TheFlockMayStandOnReachedCellsAndTheFirstUnreachedOneOnly) {
    JumpHistory history;
    history.Start({3, -1}, {{3, 0}, {3, 1}, {4, 1}, {4, 2}});
    struct Case {
        Cell cell;
        bool allowed;
    } before[] = {{{3, -1}, true}, {{3, 0}, true}, {{3, 1}, false}, {{4, 2}, false}, {{2, 0}, false}};
    for (const Case& c : before) EXPECT_EQ(history.IsPositionOnRecentPath(c.cell), c.allowed) << c.cell.x << "," << c.cell.y;
    history.ActivatePosition({3, 0});
    EXPECT_TRUE(history.IsPositionOnRecentPath({3, 1}));
    EXPECT_FALSE(history.IsPositionOnRecentPath({4, 1}));
    EXPECT_TRUE(history.IsPositionOnRecentPath({3, -1})) << "stepping back onto a reached cell is fine";
    EXPECT_EQ(history.Goal(), (Cell{4, 1})) << "the cell just behind the leader";
    history.Start({4, 1}, {{4, 2}});
    EXPECT_FALSE(history.IsPositionOnRecentPath({3, 0})) << "a new turn forgets the old route";
}

}  // namespace
}  // namespace Brooktail::test
