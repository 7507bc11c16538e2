/*
 * Records a turn's cells in route order, with a reached flag for each.
 */
#include "minigames/trail/flock/JumpHistory.h"

namespace Brooktail {

void JumpHistory::Start(Cell lastJumpCeil, const std::vector<Cell>& route) {
    cells.clear();
    cells.push_back(lastJumpCeil);
    cells.insert(cells.end(), route.begin(), route.end());
    activated.clear();
    for (Cell c : cells) activated[c] = false;
    // Must follow the loop, which clears this flag too.
    activated[lastJumpCeil] = true;
}

bool JumpHistory::IsActivated(Cell position) const {
    auto it = activated.find(position);
    return it != activated.end() && it->second;
}

bool JumpHistory::IsPositionOnRecentPath(Cell position) const {
    // With [A, B, C] and A reached, A and B match; the walk stops at B.
    for (Cell c : cells) {
        if (c == position) return true;
        if (!IsActivated(c)) return false;
    }
    return false;
}

}  // namespace Brooktail
