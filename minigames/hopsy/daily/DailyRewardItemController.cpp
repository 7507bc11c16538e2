#include "minigames/hopsy/daily/DailyRewardItemController.h"

#include <sstream>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/GameObject.h"

namespace Tidewell {

void DailyRewardItemController::VisitFields(eng::FieldVisitor& f) {
    f("rewardDayTxt", rewardDayTxt);
    f("rewardedCoinTxt", rewardedCoinTxt);
    f("claimedPanel", claimedPanel);
    f("dayItem", dayItem);
}

bool DailyRewardItemController::IsClaimed() const { return eng::PlayerPrefs::GetInt(IS_CLAIMED_PPK(), 0) == 1; }

void DailyRewardItemController::SetValues(Tidewell::DayItem day, int rewardedCoins) {
    dayItem = day;
    m_rewardedCoins = rewardedCoins;
    std::string name = DayItemName(day);
    if (rewardDayTxt) rewardDayTxt->text = "DAY " + name.substr(name.find('_') + 1);
    if (rewardedCoinTxt) rewardedCoinTxt->text = std::to_string(rewardedCoins);
    if (claimedPanel) claimedPanel->SetActive(IsClaimed());
    if (day == Tidewell::DayItem::DAY_1 && eng::PlayerPrefs::GetString(SAVED_DAY_TIME_PPK()).empty()) SetDayTimeValue();
}

std::string DailyRewardItemController::TimeStamp(int year, int month, int day, int hour, int minute, int second) {
    return std::to_string(year) + ":" + std::to_string(month) + ":" + std::to_string(day) + ":" +
           std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second);
}

void DailyRewardItemController::SetDayTimeValue() {
    eng::DateTime now = eng::Clock::Now();
    eng::PlayerPrefs::SetString(SAVED_DAY_TIME_PPK(), TimeStamp(now.year, now.month, now.day, now.hour, now.minute, now.second));
}

void DailyRewardItemController::SetClaimReward() {
    eng::PlayerPrefs::SetInt(IS_CLAIMED_PPK(), 1);
    if (claimedPanel) claimedPanel->SetActive(true);
}

void DailyRewardItemController::ResetValues() {
    eng::PlayerPrefs::SetInt(IS_CLAIMED_PPK(), 0);
    if (claimedPanel) claimedPanel->SetActive(false);
}

// A stamp that does not read as a date counts as just written: the day waits its full 24 hours.
double DailyRewardItemController::TimeRemains() const {
    if (dayItem == Tidewell::DayItem::DAY_1) return 0;
    std::vector<int> parts;
    std::stringstream stamp(eng::PlayerPrefs::GetString(SAVED_DAY_TIME_PPK()));
    for (std::string part; std::getline(stamp, part, ':');) {
        try {
            parts.push_back(std::stoi(part));
        } catch (const std::exception&) {
            parts.clear();
            break;
        }
    }
    eng::DateTime now = eng::Clock::Now();
    double hoursElapsed = 0;
    if (parts.size() == 6) {
        eng::DateTime then{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
        hoursElapsed = static_cast<double>(now.Ticks() - then.Ticks()) / (3600.0 * eng::DateTime::kTicksPerSecond);
    }
    double remains = (kWaitHours - hoursElapsed) * 60 * 60;
    return remains > 0 ? remains : 0;
}

}  // namespace Tidewell
