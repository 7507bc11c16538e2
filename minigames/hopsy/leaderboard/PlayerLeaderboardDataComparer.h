#pragma once
// Orders entries by level, highest first: Compare gives 1 when x's level is lower, -1 when it
// is higher, 0 when equal; the call operator is the matching "x goes before y" for std::sort.
#include "minigames/hopsy/leaderboard/PlayerLeaderboardData.h"

namespace Tidewell {

struct PlayerLeaderboardDataComparer {
    static int Compare(const PlayerLeaderboardData& x, const PlayerLeaderboardData& y) {
        if (x.Level() < y.Level()) return 1;
        if (x.Level() > y.Level()) return -1;
        return 0;
    }
    bool operator()(const PlayerLeaderboardData& x, const PlayerLeaderboardData& y) const { return Compare(x, y) < 0; }
};

}  // namespace Tidewell
