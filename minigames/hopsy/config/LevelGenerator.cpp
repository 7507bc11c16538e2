/*
 * Picks the configuration for a level number and unrolls its platform groups into a flat plan of
 * creation records. ChooseLevelConfig only looks up. BuildLevelPlan draws a group order from
 * RandomVisitingOrder, then asks CreationRecord for each platform separately, so the records of
 * one group stay together in the plan. No state is kept between calls; the results depend on the
 * arguments and the random generator.
 */
#include "minigames/hopsy/config/LevelGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Tidewell {

// List order decides when ranges overlap: with 1..10 before 5..20, level 7 gets the first entry.
// The result points into the caller's vector, so it is valid only while that vector is unchanged.
const LevelConfig* LevelGenerator::ChooseLevelConfig(const std::vector<LevelConfig>& listLevelConfig, int level) {
    for (const LevelConfig& config : listLevelConfig)
        if (config.MinLevel() <= level && level < config.MaxLevel()) return &config;
    return nullptr;
}

std::vector<int> LevelGenerator::RandomVisitingOrder(int n) {
    std::vector<int> order;
    order.reserve(static_cast<size_t>(std::max(n, 0)));
    // Each pass adds at most one new index, so repeats only cost another draw. For zero or a
    // negative n the loop never runs and the order is empty.
    while (static_cast<int>(order.size()) < n) {
        int r = eng::Random::Range(0, n);
        if (std::find(order.begin(), order.end(), r) == order.end()) order.push_back(r);
    }
    return order;
}

PlatformCreationData LevelGenerator::CreationRecord(const PlatformConfig& group) {
    PlatformCreationData record;
    record.SetPlatformType(group.PlatformType());
    record.SetPlatformSize(group.PlatformSize());
    record.SetPlatformDistance(group.PlatformDistance());
    // Drawn per record, so platforms of one group differ in sideways offset and coin number while
    // sharing everything else.
    record.SetXAxisDevitation(eng::Random::Range(group.MinXAxisDevitation(), group.MaxXAxisDevitation()));
    record.SetCoinFrequency(group.CoinFrequency());
    record.SetCoinNumber(eng::Random::Range(group.MinCoinNumber(), group.MaxCoinNumber()));
    PlatformActionData action;
    action.SetMovingPlatformFrequency(group.MovingPlatformFrequency());
    action.SetMovingLeftDistance(group.MovingLeftDistance());
    action.SetMovingRightDistance(group.MovingRightDistance());
    action.SetMovingSpeed(group.MovingSpeed());
    action.SetLerpType(group.LerpType());
    record.SetPlatformActionData(action);
    return record;
}

void LevelGenerator::BuildLevelPlan(const LevelConfig& config, std::vector<PlatformCreationData>& plan,
                                    int& totalPlatform) {
    plan.clear();
    totalPlatform = 0;
    const auto& groups = config.ListPlatformConfig();
    for (int index : RandomVisitingOrder(static_cast<int>(groups.size()))) {
        const PlatformConfig& group = groups[static_cast<size_t>(index)];
        int count = eng::Random::Range(group.MinPlatform(), group.MaxPlatform());
        // Groups that draw counts of 3 and 5 put 4 + 6 = 10 records in the plan, while
        // totalPlatform becomes 8.
        for (int i = 0; i < count + 1; ++i) plan.push_back(CreationRecord(group));
        totalPlatform += count;  // one less than the group yields: the progress bar fills early
    }
}

}  // namespace Tidewell
