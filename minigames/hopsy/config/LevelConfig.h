#pragma once
// One level configuration: the range of level numbers it serves (minLevel inclusive, maxLevel
// exclusive), the background colours, the music, the colour-change cadence, the palettes and the
// platform groups. With the defaults it serves no level at all.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/FieldVisitor.h"
#include "minigames/hopsy/config/PlatformColorsConfig.h"
#include "minigames/hopsy/config/PlatformConfig.h"
#include "minigames/hopsy/services/SoundClip.h"

namespace Tidewell {

struct LevelConfig {
    int32_t minLevel = 1;
    int32_t maxLevel = 1;
    eng::Color backgroundTopColor = eng::Color::white();
    eng::Color backgroundBottomColor = eng::Color::white();
    SoundClip musicClip;
    int32_t jumpSteps = 10;
    std::vector<PlatformColorsConfig> listPlatformColorsConfig;
    std::vector<PlatformConfig> listPlatformConfig;

    int32_t MinLevel() const { return minLevel; }
    int32_t MaxLevel() const { return maxLevel; }
    const eng::Color& BackgroundTopColor() const { return backgroundTopColor; }
    const eng::Color& BackgroundBottomColor() const { return backgroundBottomColor; }
    const SoundClip& MusicClip() const { return musicClip; }
    int32_t JumpSteps() const { return jumpSteps; }
    const std::vector<PlatformColorsConfig>& ListPlatformColorsConfig() const { return listPlatformColorsConfig; }
    const std::vector<PlatformConfig>& ListPlatformConfig() const { return listPlatformConfig; }

    void VisitFields(eng::FieldVisitor& f) {
        f("minLevel", minLevel);
        f("maxLevel", maxLevel);
        f("backgroundTopColor", backgroundTopColor);
        f("backgroundBottomColor", backgroundBottomColor);
        f("musicClip", musicClip);
        f("jumpSteps", jumpSteps);
        f("listPlatformColorsConfig", listPlatformColorsConfig);
        f("listPlatformConfig", listPlatformConfig);
    }
};

}  // namespace Tidewell
