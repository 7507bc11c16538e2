#include "minigames/hopsy/leaderboard/LeaderboardItemController.h"

namespace Tidewell {

void LeaderboardItemController::VisitFields(eng::FieldVisitor& f) {
    f("usernameTxt", usernameTxt);
    f("levelTxt", levelTxt);
}

void LeaderboardItemController::SetUp(int rank, const PlayerLeaderboardData& data) {
    if (usernameTxt) usernameTxt->text = RankText(rank, data.Name());
    if (levelTxt) levelTxt->text = LevelText(data.Level());
}

}  // namespace Tidewell
