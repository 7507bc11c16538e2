#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "tests/minigames/trail/TrailFixture.h"

namespace Brooktail::test {
namespace {

using TurnType = EnvironmentChunkBuilder::TurnType;

// The last three rows pin the answers for pairs that ForwardCandidates does not offer. Down or
// Zero before a sideways step gives VerToVer, and a reversal from Right to Left gives
// RightToRight, as if the path went straight on.
TEST(TurnTypeTable, EveryPairOfDirectionsGivesItsTurnType) {
    struct Case {
        Cell previous, next;
        TurnType expected;
    } cases[] = {
        {Cell::Up(), Cell::Up(), TurnType::VerToVer},       {Cell::Up(), Cell::Left(), TurnType::VerToLeft},
        {Cell::Up(), Cell::Right(), TurnType::VerToRight},  {Cell::Left(), Cell::Up(), TurnType::LeftToVer},
        {Cell::Right(), Cell::Up(), TurnType::RightToVer},  {Cell::Left(), Cell::Left(), TurnType::LeftToLeft},
        {Cell::Right(), Cell::Right(), TurnType::RightToRight},
        {Cell::Down(), Cell::Left(), TurnType::VerToVer},   {Cell::Zero(), Cell::Right(), TurnType::VerToVer},
        {Cell::Right(), Cell::Left(), TurnType::RightToRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnvironmentChunkBuilder::GetTurnType(c.previous, c.next), c.expected)
            << c.previous.x << "," << c.previous.y << " -> " << c.next.x << "," << c.next.y;
}

// An offset is a chunk's lowest corner, so a chunk that runs left is shifted by its own width.
// VerToLeft lines up the right edges: x = 10 + 6 - 36 = -20, with y = 20 + 36 = 56 on top. After a
// leftward chunk the next one ends where that one begins: 10 - 6 = 4 for LeftToVer and 10 - 36 =
// -26 for LeftToLeft. After a rightward one it starts at 10 + 36 = 46.
TEST(PlacementTable, EachTurnTypePlacesItsChunkAgainstThePreviousOne) {
    // Previous chunk at (10, 20) of size (6, 36) for the vertical cases, (36, 6) for the others.
    Cell p{10, 20};
    struct Case {
        TurnType type;
        Cell previousSize, size, offset;
    } cases[] = {
        {TurnType::VerToVer, {6, 36}, {6, 36}, {10, 56}},
        {TurnType::VerToLeft, {6, 36}, {36, 6}, {-20, 56}},
        {TurnType::VerToRight, {6, 36}, {36, 6}, {10, 56}},
        {TurnType::LeftToVer, {36, 6}, {6, 36}, {4, 20}},
        {TurnType::RightToVer, {36, 6}, {6, 36}, {46, 20}},
        {TurnType::LeftToLeft, {36, 6}, {36, 6}, {-26, 20}},
        {TurnType::RightToRight, {36, 6}, {36, 6}, {46, 20}},
    };
    for (const Case& c : cases) {
        auto placed = EnvironmentChunkBuilder::PlaceChunk(c.type, p, c.previousSize, 6, 36);
        EXPECT_EQ(placed.size, c.size) << static_cast<int>(c.type);
        EXPECT_EQ(placed.offset, c.offset) << static_cast<int>(c.type);
    }
}

// The lists are compared as vectors, so their order counts as well as their content. A path
// heading Left or Right may go on or turn Up, but may not swing to the opposite side.
TEST(ForwardCandidates, ThePathNeverTurnsBack) {
    EXPECT_EQ(EnvironmentChunkBuilder::ForwardCandidates(Cell::Up()),
              (std::vector<Cell>{Cell::Up(), Cell::Right(), Cell::Left()}));
    EXPECT_EQ(EnvironmentChunkBuilder::ForwardCandidates(Cell::Left()), (std::vector<Cell>{Cell::Up(), Cell::Left()}));
    EXPECT_EQ(EnvironmentChunkBuilder::ForwardCandidates(Cell::Right()),
              (std::vector<Cell>{Cell::Up(), Cell::Right()}));
}

// The y part plays no role: (3, 5, 0.5) gives Right because 3 beats 0.5, although 5 is the
// largest. When |x| equals |z| the z axis is taken and its sign decides. A z of 0 does not count
// as positive, so the zero vector becomes Down, not Zero.
TEST(NormalizeWorldVector, DominantAxisWinsAndTiesGoVertical) {
    struct Case {
        eng::Vector3 v;
        Cell expected;
    } cases[] = {
        {{1, 0, 1}, Cell::Up()},     {{-2, 0, 1}, Cell::Left()}, {{0, 0, 0}, Cell::Down()},
        {{3, 5, 0.5f}, Cell::Right()}, {{-1, 0, -1}, Cell::Down()}, {{0.1f, 0, -2}, Cell::Down()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnvironmentUnitToRealWorldConverter::NormalizeWorldVector(c.v), c.expected)
            << c.v.x << "," << c.v.z;
}

class EnvironmentTest : public TrailFixture {};

TEST_F(EnvironmentTest, AnEmptyBoardAnswersDefaultsAndGrowsItsFirstChunkAtTheOrigin) {
    EXPECT_FALSE(env->IsWalkableCeil({3, 0}));
    EXPECT_EQ(env->GetUpDir({3, 0}), Cell::Up());
    EXPECT_EQ(env->GetRightDir({3, 0}), Cell::Right());
    EXPECT_EQ(env->GetChunkIndex({0, 0}), -1);
    env->GenerateNextChunk();
    const auto& first = *env->GeneratedChunks()[0];
    EXPECT_EQ(first.Size(), (Cell{6, 36}));
    EXPECT_EQ(first.IndexOffset(), Cell::Zero());
    EXPECT_EQ(first.ForwardVector(), Cell::Up());
    EXPECT_EQ(first.RightVector(), Cell::Right());
    // One cell beyond each edge: the chunk covers x 0 to 5 and y 0 to 35, so 6 and 36 are already
    // outside and get the same defaults as an empty board.
    for (Cell outside : {Cell{-1, 0}, Cell{6, 0}, Cell{0, -1}, Cell{0, 36}}) {
        EXPECT_FALSE(env->IsWalkableCeil(outside));
        EXPECT_EQ(env->GetUpDir(outside), Cell::Up());
        EXPECT_EQ(env->GetRightDir(outside), Cell::Right());
    }
}

TEST_F(EnvironmentTest, GeneratedPathNeverOverlapsNeverTurnsBackAndKeepsItsMiddleLaneOpen) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The seed fixes the random choices, so a failure reported with its seed can be repeated.
        // Clear drops the previous path, which makes chunk k of this loop the one with index k
        // again.
        eng::Random::InitState(seed);
        env->Clear();
        for (int k = 0; k < 12; ++k) env->GenerateNextChunk();
        const auto& chunks = env->GeneratedChunks();
        for (size_t k = 0; k < chunks.size(); ++k) {
            const EnvironmentChunk& c = *chunks[k];
            if (k > 0) {
                EXPECT_NE(c.ForwardVector(), -chunks[k - 1]->ForwardVector()) << "seed " << seed;
            }
            for (int i = 0; i < c.Size().x; ++i)
                for (int j = 0; j < c.Size().y; ++j) {
                    Cell cell = c.IndexOffset() + Cell{i, j};
                    // A lookup returns one index per cell. If two chunks shared a cell, the answer
                    // could not equal k for both of them, so the overlap shows up here.
                    ASSERT_EQ(env->GetChunkIndex(cell), static_cast<int>(k)) << "overlap, seed " << seed;
                    // The dot product with the right vector picks the index that runs across the
                    // chunk: i if the vector lies along x, j if it lies along y. A right vector on
                    // the negative side turns lane 3 into -3, hence the two accepted values.
                    int across = i * c.RightVector().x + j * c.RightVector().y;
                    if (across == 3 || across == -3) {
                        EXPECT_TRUE(c.WalkableLocal(i, j)) << "middle lane, seed " << seed;
                    }
                }
        }
    }
}

// The cell questions go through a spatial index; they must answer exactly what a walk over the
// whole list in order answers, also around and left of the origin and for chunks laid by hand.
TEST_F(EnvironmentTest, CellLookupsAnswerAsAWalkOverTheListInOrder) {
    auto walkTheList = [&](Cell cell) {
        const auto& chunks = env->GeneratedChunks();
        for (size_t k = 0; k < chunks.size(); ++k)
            if (chunks[k]->IsPositionInChunk(cell)) return static_cast<int>(k);
        return -1;
    };
    auto expectSameEverywhere = [&](const char* board) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (const auto& c : env->GeneratedChunks()) {
            x0 = std::min(x0, c->IndexOffset().x);
            y0 = std::min(y0, c->IndexOffset().y);
            x1 = std::max(x1, c->IndexOffset().x + c->Size().x);
            y1 = std::max(y1, c->IndexOffset().y + c->Size().y);
        }
        for (int x = x0 - 20; x <= x1 + 20; ++x)
            for (int y = y0 - 20; y <= y1 + 20; ++y) {
                Cell cell{x, y};
                int k = walkTheList(cell);
                ASSERT_EQ(env->GetChunkIndex(cell), k) << board << " at " << x << "," << y;
                if (k < 0) {
                    ASSERT_FALSE(env->IsWalkableCeil(cell)) << board;
                    ASSERT_EQ(env->GetUpDir(cell), Cell::Up()) << board;
                    ASSERT_EQ(env->GetRightDir(cell), Cell::Right()) << board;
                }
            }
    };
    eng::Random::InitState(7);
    for (int k = 0; k < 60; ++k) env->GenerateNextChunk();
    expectSameEverywhere("a generated path of 60 chunks");

    env->Clear();
    EXPECT_EQ(env->GetChunkIndex(Cell{3, 3}), -1) << "a cleared board forgets its chunks";
    // Odd sizes across bucket edges, below and left of the origin, and two overlapping chunks
    // (only hand-laid boards can overlap): the earlier one in the list answers.
    AddDrawnChunk(Cell::Up(), {-17, -33}, {".#.", "...", "#.."});
    AddDrawnChunk(Cell::Left(), {-1, -1}, {"..........................", "#########################."});
    AddDrawnChunk(Cell::Right(), {15, 15}, {"..", ".."});
    AddDrawnChunk(Cell::Up(), {16, 16}, {"###", "###", "###"});
    AddDrawnChunk(Cell::Up(), {-64, 40}, std::vector<std::string>(40, "."));
    expectSameEverywhere("chunks laid by hand");
    EXPECT_EQ(env->GetChunkIndex(Cell{16, 16}), 2);
    EXPECT_TRUE(env->IsWalkableCeil(Cell{16, 16}));
    EXPECT_FALSE(env->IsWalkableCeil(Cell{17, 17}));
    EXPECT_EQ(env->GetUpDir(Cell{0, -1}), Cell::Left());
}

// The turn is built by hand, because GenerateNextChunk would leave its direction to chance. On top
// of the first chunk at (0, 0) it starts at x = 0 + 6 - 36 = -30 and y = 36, so its last six
// columns, x 0 to 5, lie right above the first chunk.
TEST_F(EnvironmentTest, ALeftTurnAboveTheFirstChunkLiesAtItsPlaceAndKeepsThePreviousLane) {
    builder->obstacleThreshold = 1e-6f;  // only cells of factor 0 and the kept lane stay open
    env->GenerateNextChunk();
    const EnvironmentChunk& first = *env->GeneratedChunks()[0];
    for (int j = 0; j < 36; ++j) {
        EXPECT_TRUE(first.WalkableLocal(3, j)) << "row " << j;
        EXPECT_FALSE(first.WalkableLocal(0, j)) << "row " << j;
    }
    auto placed = EnvironmentChunkBuilder::PlaceChunk(TurnType::VerToLeft, first.IndexOffset(), first.Size(), 6, 36);
    EXPECT_EQ(placed.offset, (Cell{-30, 36}));
    EXPECT_EQ(placed.size, (Cell{36, 6}));
    EnvironmentChunk turn(Cell::Left(), placed.size, placed.offset, converter);
    builder->FillWalkableMap(turn, &first);
    for (int i = 0; i < 36; ++i)
        for (int j = 0; j < 6; ++j) {
            int boardX = placed.offset.x + i;
            // The first chunk's lane is x = 3, and it is carried on with one cell to either side.
            // These are the local columns 32 to 34, since -30 + 32 = 2. They stay open over all
            // six rows, which joins the lane below to the turn's own lane at j = 3.
            bool keptLane = boardX >= 2 && boardX <= 4;
            bool ownLane = j == 3;  // right vector Up: across index j, h = 3
            EXPECT_EQ(turn.WalkableLocal(i, j), keptLane || ownLane) << "local " << i << "," << j;
        }
}

TEST_F(EnvironmentTest, DiscardingVisualsKeepsMapsAndHappensOncePerChunk) {
    auto* visualTemplate = eng::GameObject::Create("ChunkTemplate");
    auto* visual = visualTemplate->AddComponent<EnvironmentChunkVisualController>();
    visualTemplate->SetActive(false);
    builder->verticalChunkPrefabs = {visual};
    // One template fills all six lists, so a chunk gets a visual whichever way the random path
    // turns.
    builder->toLeftChunkPrefabs = builder->toRightChunkPrefabs = builder->fromLeftChunkPrefabs =
        builder->fromRightChunkPrefabs = builder->horizontalChunkPrefabs = {visual};
    for (int k = 0; k < 4; ++k) env->GenerateNextChunk();
    const auto& chunks = env->GeneratedChunks();
    for (const auto& c : chunks) ASSERT_NE(c->VisualizerObject(), nullptr);
    Cell lane = chunks[0]->IndexOffset() + Cell{3, 0};
    // A zero or negative bound must leave all chunks as they are.
    env->DisableChunks(0);
    env->DisableChunks(-3);
    for (const auto& c : chunks) EXPECT_FALSE(c->Disabled());
    // The argument is an exclusive end index: 2 discards chunks 0 and 1 and leaves chunk 2 its
    // visual. The repeated call meets chunks that are already disabled.
    env->DisableChunks(2);
    env->DisableChunks(2);
    h.Step();
    EXPECT_TRUE(chunks[0]->Disabled());
    EXPECT_TRUE(chunks[1]->Disabled());
    EXPECT_EQ(chunks[0]->VisualizerObject(), nullptr);
    EXPECT_NE(chunks[2]->VisualizerObject(), nullptr);
    EXPECT_TRUE(env->IsWalkableCeil(lane)) << "a discarded chunk keeps its map";
    env->Clear();
    EXPECT_TRUE(env->GeneratedChunks().empty());
    env->GenerateNextChunk();
    EXPECT_EQ(env->GeneratedChunks()[0]->IndexOffset(), Cell::Zero());
}

// A tree covers a 2 x 2 block starting at its anchor, so the anchor must stop one short of the
// last column and row. In this grid the block at (0, 0) is the one place where all four cells are
// blocked, so a single tree fits and smaller pieces fill the rest.
TEST(DecorationPlan, EveryBlockedCellIsCoveredOnceAndTheLastRowAndColumnAnchorNoTree) {
    eng::test::GameHarness h;  // the process-wide random source
    // Columns of a 4 x 5 grid (true = walkable); blocked cells sit on every edge.
    EnvironmentChunkVisualController::Grid grid = {
        {false, false, false, true, false},
        {false, false, true, true, false},
        {true, false, false, true, false},
        {false, true, false, false, false},
    };
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        eng::Random::InitState(seed);
        auto plan = EnvironmentChunkVisualController::PlanDecorations(grid);
        // Counts the pieces on each cell. Exactly 1 on a blocked cell rules out both gaps and
        // overlaps, and 0 on a walkable cell means that no piece stands in the way.
        std::vector<std::vector<int>> covered(4, std::vector<int>(5, 0));
        using Kind = EnvironmentChunkVisualController::DecorationKind;
        for (const auto& d : plan) {
            std::vector<Cell> cells{{d.i, d.j}};
            if (d.kind == Kind::Tree) {
                EXPECT_LT(d.i, 3);
                EXPECT_LT(d.j, 4);
                cells = {{d.i, d.j}, {d.i + 1, d.j}, {d.i, d.j + 1}, {d.i + 1, d.j + 1}};
            } else if (d.kind == Kind::Fence || d.kind == Kind::HayStack) {
                EXPECT_TRUE(d.i == 0 || d.i == 3) << "edge pieces stand on the outer columns";
                cells = {{d.i, d.j}, {d.i, d.j + 1}};
            }
            for (Cell c : cells) covered[c.x][c.y]++;
        }
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 5; ++j) EXPECT_EQ(covered[i][j], grid[i][j] ? 0 : 1) << i << "," << j << " seed " << seed;
        EXPECT_EQ(plan[0].kind, Kind::Tree) << "trees first: the 2 x 2 block at (0, 0)";
    }
}

}  // namespace
}  // namespace Brooktail::test
