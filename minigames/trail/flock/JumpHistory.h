#pragma once
// One turn's route memory: the cell the leader came from, then its route, and which of those
// cells the flock has reached. The flock may stand on any reached cell and on the first
// unreached one, and on no other.
#include <unordered_map>
#include <vector>

#include "minigames/trail/environment/Cell.h"

namespace Brooktail {

class JumpHistory {
public:
    // History = [lastJumpCeil] + route; only lastJumpCeil (where the head stands) is reached.
    void Start(Cell lastJumpCeil, const std::vector<Cell>& route);
    bool IsPositionOnRecentPath(Cell position) const;
    void ActivatePosition(Cell position) { activated[position] = true; }
    bool IsActivated(Cell position) const;
    const std::vector<Cell>& Cells() const { return cells; }
    // The cell just behind the leader: the flock's goal of the turn.
    bool HasGoal() const { return cells.size() >= 2; }
    Cell Goal() const { return cells[cells.size() - 2]; }

private:
    std::vector<Cell> cells;
    std::unordered_map<Cell, bool, CellHash> activated;
};

}  // namespace Brooktail
