/*
 * Checks how a level's configuration is chosen by level number and how its platform groups become
 * a flat list of creation records. Group order, platform counts, offsets and coins are drawn at
 * random, so the tests build many plans and compare the set of results or their bounds. The draws
 * share one process-wide generator, which the fixture's harness provides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/hopsy/config/LevelGenerator.h"
#include "tests/support/GameHarness.h"

namespace Tidewell {
namespace {

// Leaves the group list empty; tests that build a plan add their own groups.
LevelConfig Serving(int minLevel, int maxLevel) {
    LevelConfig config;
    config.minLevel = minLevel;
    config.maxLevel = maxLevel;
    return config;
}

// The lower bound is included and the upper one is not: 2 and 5 give 2, 3 or 4. Equal bounds give
// that one value.
PlatformConfig Group(PlatformType type, int minPlatform, int maxPlatform) {
    PlatformConfig group;
    group.platformType = type;
    group.minPlatform = minPlatform;
    group.maxPlatform = maxPlatform;
    return group;
}

class LevelGeneratorTest : public ::testing::Test {
protected:
    eng::test::GameHarness h;  // the process-wide random generator, seeded
};

// A level is served from minLevel up to but not including maxLevel. In split, level 5 therefore
// goes to the second entry and 1000 to none; in overlapping, level 7 fits both and the first wins,
// while 10 fits only the second.
TEST_F(LevelGeneratorTest, TheFirstConfigurationServingTheLevelIsChosen) {
    std::vector<LevelConfig> split{Serving(1, 5), Serving(5, 1000)};
    std::vector<LevelConfig> overlapping{Serving(1, 10), Serving(5, 1000)};
    std::vector<LevelConfig> defaults{LevelConfig{}};
    struct Case {
        const std::vector<LevelConfig>* list;
        int level;
        int expectedIndex;  // -1: none
    } cases[] = {
        {&split, 1, 0},       {&split, 4, 0},  {&split, 5, 1},      {&split, 999, 1}, {&split, 1000, -1},
        {&split, 0, -1},      {&overlapping, 7, 0}, {&overlapping, 10, 1}, {&defaults, 1, -1},
    };
    for (const Case& c : cases) {
        const LevelConfig* chosen = LevelGenerator::ChooseLevelConfig(*c.list, c.level);
        const LevelConfig* expected = c.expectedIndex < 0 ? nullptr : &(*c.list)[static_cast<size_t>(c.expectedIndex)];
        // Addresses are compared, not contents: the result points into the caller's list and is
        // valid only as long as that list is.
        EXPECT_EQ(chosen, expected) << "level " << c.level;
    }
}

// Three groups have 3! = 6 orders. If they are equally likely, 200 attempts miss one with a chance
// of about 1 in 10^15.
TEST_F(LevelGeneratorTest, ThreeGroupsAreVisitedOnceEachInEveryOrder) {
    LevelConfig config = Serving(1, 100);
    for (auto type : {PlatformType::SQUARE, PlatformType::HEXAGON, PlatformType::CIRCLE})
        config.listPlatformConfig.push_back(Group(type, 1, 1));
    std::set<std::vector<PlatformType>> orders;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<PlatformCreationData> plan;
        // The impossible start value shows that the total is set afresh and not added to.
        int total = -1;
        LevelGenerator::BuildLevelPlan(config, plan, total);
        ASSERT_EQ(plan.size(), 6u) << "default counts: two records per group";
        EXPECT_EQ(total, 3) << "each group adds count, not count + 1";
        std::vector<PlatformType> order;
        // Steps by two because each group's count is fixed at 1, which yields two records; other
        // bounds in Group would break this pairing.
        for (size_t i = 0; i < plan.size(); i += 2) {
            EXPECT_EQ(plan[i].PlatformType(), plan[i + 1].PlatformType()) << "a group's records stay together";
            order.push_back(plan[i].PlatformType());
        }
        EXPECT_EQ(std::set<PlatformType>(order.begin(), order.end()).size(), 3u);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelGeneratorTest, AGroupYieldsOneRecordMoreThanItAddsToTheTotal) {
    LevelConfig config = Serving(1, 100);
    PlatformConfig group = Group(PlatformType::OCTAGON, 2, 5);
    group.platformSize = PlatformSize::BIG;
    group.platformDistance = 4;
    group.minXAxisDevitation = -1.5f;
    group.maxXAxisDevitation = 1.5f;
    group.coinFrequency = 0.7f;
    group.minCoinNumber = 1;
    group.maxCoinNumber = 4;
    group.movingPlatformFrequency = 0.3f;
    group.movingLeftDistance = -0.5f;
    group.movingRightDistance = 1.5f;
    group.movingSpeed = 2;
    group.lerpType = LerpType::EaseInOutQuart;
    config.listPlatformConfig.push_back(group);
    std::set<int> totals;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::vector<PlatformCreationData> plan(3);  // rebuilt from scratch
        int total = 0;
        LevelGenerator::BuildLevelPlan(config, plan, total);
        // With one group the difference is exactly one record: counts of 2, 3 and 4 give 3, 4 and
        // 5 records. With several groups it would be one per group.
        EXPECT_EQ(static_cast<int>(plan.size()), total + 1);
        totals.insert(total);
        for (const PlatformCreationData& record : plan) {
            EXPECT_EQ(record.PlatformType(), PlatformType::OCTAGON);
            EXPECT_EQ(record.PlatformSize(), PlatformSize::BIG);
            EXPECT_FLOAT_EQ(record.PlatformDistance(), 4.0f);
            EXPECT_GE(record.XAxisDevitation(), -1.5f);
            EXPECT_LE(record.XAxisDevitation(), 1.5f);
            EXPECT_FLOAT_EQ(record.CoinFrequency(), 0.7f);
            EXPECT_GE(record.CoinNumber(), 1);
            // The coin maximum is excluded like the platform maximum, so 1 and 4 give 1 to 3
            // coins.
            EXPECT_LT(record.CoinNumber(), 4);
            const PlatformActionData& action = record.PlatformActionData();
            EXPECT_FLOAT_EQ(action.MovingPlatformFrequency(), 0.3f);
            EXPECT_FLOAT_EQ(action.MovingLeftDistance(), -0.5f) << "the sign is kept; the sweep takes the size";
            EXPECT_FLOAT_EQ(action.MovingRightDistance(), 1.5f);
            EXPECT_FLOAT_EQ(action.MovingSpeed(), 2.0f);
            EXPECT_EQ(action.LerpType(), LerpType::EaseInOutQuart);
        }
    }
    // The configured maximum of 5 must not appear, and 100 draws are plenty to meet each of the
    // three counts.
    EXPECT_EQ(totals, (std::set<int>{2, 3, 4}));
}

// Both outputs start with stale values, two records and a total of 7, so the test fails if an
// empty configuration returns early without clearing them.
TEST_F(LevelGeneratorTest, NoGroupsMakeAnEmptyPlan) {
    std::vector<PlatformCreationData> plan(2);
    int total = 7;
    LevelGenerator::BuildLevelPlan(Serving(1, 2), plan, total);
    EXPECT_TRUE(plan.empty());
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(LevelGenerator::RandomVisitingOrder(0).empty());
}

}  // namespace
}  // namespace Tidewell
