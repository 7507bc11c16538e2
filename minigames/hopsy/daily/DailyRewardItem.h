#pragma once
// One designer entry of the daily reward chain: its day and its coins.
#include "engine/scene/FieldVisitor.h"
#include "minigames/hopsy/daily/DayItem.h"

namespace Tidewell {

struct DailyRewardItem {
    Tidewell::DayItem DayItem = Tidewell::DayItem::DAY_1;
    int32_t RewardedCoins = 0;

    Tidewell::DayItem GetDayItem() const { return DayItem; }
    int GetRewardedCoins() const { return RewardedCoins; }

    void VisitFields(eng::FieldVisitor& f) {
        f("DayItem", DayItem);
        f("RewardedCoins", RewardedCoins);
    }
};

}  // namespace Tidewell
