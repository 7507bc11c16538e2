#pragma once
// One row of the leaderboard: "n. name" and "Level: n".
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/leaderboard/PlayerLeaderboardData.h"

namespace Tidewell {

class LeaderboardItemController : public eng::Behaviour {
    PAW_COMPONENT(LeaderboardItemController)

    eng::Ref<eng::Text> usernameTxt;
    eng::Ref<eng::Text> levelTxt;

    void VisitFields(eng::FieldVisitor& f) override;

    void SetUp(int rank, const PlayerLeaderboardData& data);
    static std::string RankText(int rank, const std::string& name) { return std::to_string(rank) + ". " + name; }
    static std::string LevelText(int level) { return "Level: " + std::to_string(level); }
};

}  // namespace Tidewell
