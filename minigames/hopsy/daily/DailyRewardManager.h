#pragma once
// The daily rewards in chain order (designer data on the services holder).
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/hopsy/daily/DailyRewardItem.h"

namespace Tidewell {

class DailyRewardManager : public eng::Behaviour {
    PAW_COMPONENT_AS(DailyRewardManager, "Tidewell.DailyRewardManager")
    std::vector<DailyRewardItem> dailyRewardItems;

    void VisitFields(eng::FieldVisitor& f) override { f("dailyRewardItems", dailyRewardItems); }

    const std::vector<DailyRewardItem>& DailyRewardItems() const { return dailyRewardItems; }
};

}  // namespace Tidewell
