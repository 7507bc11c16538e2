#pragma once
// The in-game scene of the hopping game in a headless App, with the designer data swapped for a
// small level before the attempt starts.
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/ads/AdsComponents.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "tests/support/GameHarness.h"

namespace Tidewell::test {

inline LevelConfig OneGroupLevel(int platforms, int distance = 3) {
    LevelConfig config;
    config.minLevel = 1;
    config.maxLevel = 1000;
    config.jumpSteps = 100;
    config.listPlatformColorsConfig = {{eng::Color(1, 0, 0, 1), eng::Color(1, 1, 0, 1)},
                                       {eng::Color(0, 0, 1, 1), eng::Color(0, 1, 1, 1)}};
    PlatformConfig group;
    group.platformType = PlatformType::HEXAGON;
    group.platformSize = PlatformSize::NORMAL;
    group.minPlatform = group.maxPlatform = platforms - 1;
    group.platformDistance = distance;
    group.movingPlatformFrequency = 0;
    group.coinFrequency = 0;
    config.listPlatformConfig = {group};
    return config;
}

class HopsyFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cat::RegisterAdsComponents();  // the scenes carry the app's ad manager
        RegisterHopsyComponents();
    }

    eng::test::GameHarness h;

    // Loads the scene; `configure` runs after the objects are created and before the attempt
    // starts. With `playerStill` the ball's object is inactive, so it neither jumps nor falls.
    IngameManager& Start(const std::function<void(IngameManager&)>& configure, bool playerStill = false) {
        h.LoadScene("Hopsy_Ingame");
        IngameManager& game = *IngameManager::Instance;
        if (playerStill) PlayerController::Instance->gameObject().SetActive(false);
        configure(game);
        h.Step();
        return game;
    }

    static PlatformController& Platform(IngameManager& game, size_t index) {
        return *game.ListPlatformControl().at(index);
    }
    static float Height(IngameManager& game, size_t index) { return Platform(game, index).transform().position().y; }
};

}  // namespace Tidewell::test
