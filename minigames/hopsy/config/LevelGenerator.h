#pragma once
// The two pure steps of level generation: choosing the configuration that serves a level number
// and turning its platform groups into the level plan, one creation record per platform.
#include <vector>

#include "minigames/hopsy/config/LevelConfig.h"
#include "minigames/hopsy/config/PlatformCreationData.h"

namespace Tidewell {

class LevelGenerator {
public:
    // The first configuration with minLevel <= level < maxLevel, or nullptr when none serves it.
    static const LevelConfig* ChooseLevelConfig(const std::vector<LevelConfig>& listLevelConfig, int level);

    // Every group visited once in a random order; each yields count + 1 records and adds count to
    // totalPlatform. The plan is cleared first.
    static void BuildLevelPlan(const LevelConfig& config, std::vector<PlatformCreationData>& plan,
                               int& totalPlatform);

    // A random permutation of 0..n-1, drawn by rejecting repeats.
    static std::vector<int> RandomVisitingOrder(int n);

private:
    static PlatformCreationData CreationRecord(const PlatformConfig& group);
};

}  // namespace Tidewell
