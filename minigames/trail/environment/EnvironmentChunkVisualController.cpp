/*
 * Turns a walkable map into decorations in two stages. Planning works on a copy of the grid alone
 * and yields a list of kinds with anchor cells, and spawning then picks a random template for each
 * entry and places it on the board. The passes run from the largest shape to the smallest, each
 * taking only cells that earlier ones left free, so their order decides the look.
 */
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

void EnvironmentChunkVisualController::VisitFields(eng::FieldVisitor& f) {
    f("unitConverter", unitConverter);
    f("container", container);
    f("trees", trees);
    f("fences", fences);
    f("hayStacks", hayStacks);
    f("bushes", bushes);
}

bool EnvironmentChunkVisualController::IsPositionInRange(const Grid& grid, int i, int j) {
    // The column index is checked first, since grid[i] is read for the row limit.
    return i >= 0 && j >= 0 && i < static_cast<int>(grid.size()) && j < static_cast<int>(grid[i].size());
}

bool EnvironmentChunkVisualController::CanContains(const Grid& grid, std::initializer_list<Cell> cells) {
    for (Cell c : cells)
        if (!IsPositionInRange(grid, c.x, c.y) || grid[c.x][c.y]) return false;
    return true;
}

std::vector<EnvironmentChunkVisualController::Decoration> EnvironmentChunkVisualController::PlanDecorations(
    const Grid& walkableMap) {
    Grid occupied = walkableMap;  // true: walkable or already decorated
    std::vector<Decoration> plan;
    int width = static_cast<int>(occupied.size());
    auto forEachCell = [&](auto&& fn) {
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < static_cast<int>(occupied[i].size()); ++j) fn(i, j);
    };
    auto mark = [&](std::initializer_list<Cell> cells) {
        for (Cell c : cells) occupied[c.x][c.y] = true;
    };
    // Trees are taken greedily in scan order, anchored at the lowest corner. In a blocked patch 2
    // wide and 3 long, the first tree covers rows 0 and 1, and row 2 is left to the later passes.
    forEachCell([&](int i, int j) {
        if (!CanContains(occupied, {{i, j}, {i + 1, j}, {i, j + 1}, {i + 1, j + 1}})) return;
        mark({{i, j}, {i + 1, j}, {i, j + 1}, {i + 1, j + 1}});
        plan.push_back({DecorationKind::Tree, i, j});
    });
    auto edgePairs = [&](float chance, DecorationKind kind) {
        forEachCell([&](int i, int j) {
            // Drawn for every cell before any test, so the number of draws depends on the grid
            // size alone and not on the obstacles.
            float r = eng::Random::value();
            // The chance is that of skipping: 0.1 lets about nine in ten cells through for fences,
            // 0.5 about half for hay stacks. Only the first and last columns qualify.
            if (r < chance || (i != 0 && i != width - 1)) return;
            if (!CanContains(occupied, {{i, j}, {i, j + 1}})) return;
            mark({{i, j}, {i, j + 1}});
            plan.push_back({kind, i, j});
        });
    };
    edgePairs(0.1f, DecorationKind::Fence);
    edgePairs(0.5f, DecorationKind::HayStack);
    forEachCell([&](int i, int j) {
        // A bush fills one cell and each cell is visited once, so nothing needs marking here.
        if (!occupied[i][j]) plan.push_back({DecorationKind::Bush, i, j});
    });
    return plan;
}

const std::vector<eng::Ref<eng::GameObject>>& EnvironmentChunkVisualController::TemplatesOf(
    DecorationKind kind) const {
    switch (kind) {
        case DecorationKind::Tree: return trees;
        case DecorationKind::Fence: return fences;
        case DecorationKind::HayStack: return hayStacks;
        case DecorationKind::Bush: break;
    }
    return bushes;
}

void EnvironmentChunkVisualController::UpdateObstacles(const Grid& walkableMap, Cell offset) {
    eng::Transform* parent = container ? container.get() : &transform();
    for (const Decoration& d : PlanDecorations(walkableMap)) {
        const auto& list = TemplatesOf(d.kind);
        // A kind without templates leaves its planned cells bare; the plan is not redone with
        // another kind.
        if (list.empty()) continue;
        const auto& chosen = list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
        if (!chosen) continue;
        // Plan cells are local to the chunk, so the offset moves them onto the board: (2, 1) in a
        // chunk at (-30, 36) becomes (-28, 37).
        eng::Vector3 at = EnvironmentUnitToRealWorldConverter::ConvertBoardToRealWorldPos(offset + Cell{d.i, d.j});
        eng::GameObject* copy = eng::Instantiate(*chosen, at, chosen->transform().rotation(), parent);
        if (copy) copy->SetActive(true);
    }
}

}  // namespace Brooktail
