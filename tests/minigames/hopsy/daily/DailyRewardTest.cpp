#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "minigames/hopsy/daily/DailyRewardItemController.h"
#include "minigames/hopsy/daily/DailyRewardViewController.h"
#include "minigames/hopsy/daily/TimeFormat.h"
#include "tests/minigames/hopsy/HopsyScenes.h"

namespace Tidewell::test {
namespace {

using eng::PlayerPrefs;

TEST(TimeFormatTest, HoursMinutesAndRoundedSecondsWithoutLeadingZeros) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:0:0"},
        {83107, "23:5:7"},
        {59.5, "0:0:60"},           // the remainder rounds half to even: 59.5 shows 60
        {58.5, "0:0:58"},
        {86399.5, "23:59:60"},      // so a day just begun can read "23:59:60"
        {3600.25, "1:0:0"},
        {86400, "24:0:0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeFormat::SecondsToTimeFormat(c.seconds), c.text) << c.seconds;
}

class DailyRewardTest : public HopsyScenes {
protected:
    static constexpr const char* kPanel = "HopsyViews/Home/DailyReward";

    static eng::DateTime At(const char* text) { return *eng::DateTime::Parse(text); }
    DailyRewardViewController& Panel() { return Get<DailyRewardViewController>(kPanel); }
    std::string ClaimText() { return TextOf(std::string(kPanel) + "/Panel/ClaimButton/ClaimText"); }
    bool Claimable() { return Get<eng::Button>(std::string(kPanel) + "/Panel/ClaimButton").interactable(); }

    void OpenPanel(const char* now) {
        eng::Clock::Set(At(now));
        Open("Hopsy_Home", 1.5f);
        Press("HopsyViews/Home/SafeArea/RewardButton");
        ASSERT_TRUE(h.RunUntil([&] { return Shown(kPanel); }, 3));
        h.Step();
    }
    void Claim() {
        Press(std::string(kPanel) + "/Panel/ClaimButton");
        h.RunFor(0.8f);  // the 0.2 s wait and the 0.5 s count-up
    }
};

TEST_F(DailyRewardTest, DayOneAtOnceDayTwoAfterTwentyFourHoursOfTheClaim) {
    OpenPanel("2026-03-01T09:00");
    EXPECT_EQ(ClaimText(), "CLAIM");
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(TextOf(std::string(kPanel) + "/Panel/Days/Day1/DayText"), "DAY 1");
    int before = Wallet();
    Claim();
    EXPECT_EQ(Wallet(), before + 20);
    EXPECT_EQ(PlayerPrefs::GetInt("CLAIMED_DAY_1"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("TIME_DAY_2").rfind("2026:3:1:9:0:", 0), 0u) << "stamped by the claim";
    EXPECT_EQ(Panel().currentIndex, 1);
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(ClaimText().rfind("23:59:", 0), 0u) << ClaimText();

    eng::Clock::Set(At("2026-03-02T08:00"));  // 23 hours on
    h.Step();
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(ClaimText().rfind("1:0:", 0), 0u) << ClaimText();
    Press(std::string(kPanel) + "/Panel/ClaimButton");  // a press that gets through anyway is refused
    h.RunFor(0.8f);
    EXPECT_EQ(Wallet(), before + 20);

    eng::Clock::Set(At("2026-03-02T09:00:30"));
    h.Step();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(ClaimText(), "CLAIM");
    Claim();
    EXPECT_EQ(Wallet(), before + 50);
}

TEST_F(DailyRewardTest, ClockChangesLengthenOrShortenTheWait) {
    PlayerPrefs::SetInt("CLAIMED_DAY_1", 1);
    PlayerPrefs::SetString("TIME_DAY_2", "2026:3:1:12:0:0");
    OpenPanel("2026-03-01T10:00");  // the clock put two hours back
    auto& slot = Get<DailyRewardItemController>(std::string(kPanel) + "/Panel/Days/Day2");
    EXPECT_NEAR(slot.TimeRemains(), 26 * 3600, 5);
    EXPECT_EQ(ClaimText().rfind("25:59:", 0), 0u) << ClaimText();
    eng::Clock::Set(At("2026-03-02T06:30"));  // forwards: the wait is shorter
    EXPECT_NEAR(slot.TimeRemains(), 5.5 * 3600, 5);
    eng::Clock::Set(At("2026-03-05T06:30"));
    EXPECT_EQ(slot.TimeRemains(), 0);
}

TEST_F(DailyRewardTest, ClaimingTheLastDayStartsTheChainOver) {
    for (int day = 1; day <= 8; ++day) PlayerPrefs::SetInt("CLAIMED_DAY_" + std::to_string(day), 1);
    PlayerPrefs::SetString("TIME_DAY_9", "2026:2:1:9:0:0");
    OpenPanel("2026-03-01T09:00");
    EXPECT_EQ(Panel().currentIndex, 8);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Panel/Days/Day8/Claimed"));
    int before = Wallet();
    Claim();
    EXPECT_EQ(Wallet(), before + 250);
    EXPECT_EQ(Panel().currentIndex, 0);
    for (int day = 1; day <= 9; ++day) EXPECT_EQ(PlayerPrefs::GetInt("CLAIMED_DAY_" + std::to_string(day)), 0) << day;
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Panel/Days/Day8/Claimed"));
    EXPECT_EQ(ClaimText(), "CLAIM") << "day 1 again, at once";
}

TEST_F(DailyRewardTest, FreeCoinsForAWatchedVideoComeInFives) {
    OpenPanel("2026-03-01T09:00");
    ASSERT_TRUE(Shown(std::string(kPanel) + "/Panel/FreeCoinsButton")) << "a rewarded video is ready";
    int before = Wallet();
    Press(std::string(kPanel) + "/Panel/FreeCoinsButton");
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Panel/FreeCoinsButton"));
    ASSERT_TRUE(h.RunUntil([&] { return Wallet() != before; }, 5));
    h.RunFor(1);
    int gained = Wallet() - before;
    EXPECT_GE(gained, 100);
    EXPECT_LE(gained, 145);
    EXPECT_EQ(gained % 5, 0) << gained;
}

}  // namespace
}  // namespace Tidewell::test
