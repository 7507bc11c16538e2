#pragma once
// One day's slot of the daily reward panel: its texts, its claimed overlay, and its two stored
// keys, "CLAIMED_DAY_n" (1 once claimed) and "TIME_DAY_n" (the local time from which its 24 hours
// run, as year:month:day:hour:minute:second without leading zeros).
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/daily/DayItem.h"

namespace Tidewell {

class DailyRewardItemController : public eng::Behaviour {
    PAW_COMPONENT(DailyRewardItemController)
    static constexpr double kWaitHours = 24;

    eng::Ref<eng::Text> rewardDayTxt;
    eng::Ref<eng::Text> rewardedCoinTxt;
    eng::Ref<eng::GameObject> claimedPanel;
    Tidewell::DayItem dayItem = Tidewell::DayItem::DAY_1;

    void VisitFields(eng::FieldVisitor& f) override;

    std::string IS_CLAIMED_PPK() const { return "CLAIMED_" + DayItemName(dayItem); }
    std::string SAVED_DAY_TIME_PPK() const { return "TIME_" + DayItemName(dayItem); }
    bool IsClaimed() const;
    int RewardedCoins() const { return m_rewardedCoins; }

    void SetValues(Tidewell::DayItem day, int rewardedCoins);
    void SetDayTimeValue();
    void SetClaimReward();
    void ResetValues();
    // Seconds until this day can be claimed: 0 for the first day, else 24 hours less the hours
    // since its stamp (as a fraction), never below 0.
    double TimeRemains() const;

    static std::string TimeStamp(int year, int month, int day, int hour, int minute, int second);

private:
    int m_rewardedCoins = 0;
};

}  // namespace Tidewell
