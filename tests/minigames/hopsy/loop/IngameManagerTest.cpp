/*
 * Checks the game loop's manager in a running scene: a callback passed to Start sets the level
 * list before play, and the test then reads back the platforms, the state and the stored level.
 * Several tests place the ball or platforms by hand and call BounceTheClosestPlatform themselves,
 * so one landing can be judged apart from the physics of a jump. The level test builds its own
 * harness instead, because the store has to be filled before the scene loads.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "tests/minigames/hopsy/HopsyFixture.h"

namespace Tidewell::test {
namespace {

using eng::PlayerPrefs;

class IngameManagerTest : public HopsyFixture {};

TEST_F(IngameManagerTest, AShortPlanLowersStartPlatformsAndOnlyMiddlePlatformsMoveOrCarryCoins) {
    IngameManager& game = Start([](IngameManager& g) {
        // With both frequencies at 1 chance plays no part, so a platform that neither moves nor
        // carries coins must have been left out because of its place in the plan.
        LevelConfig level = OneGroupLevel(4);
        level.listPlatformConfig[0].movingPlatformFrequency = 1;
        level.listPlatformConfig[0].coinFrequency = 1;
        // The upper bound is exclusive: a range of 2 to 3 gives exactly 2 coins on each middle
        // platform, which the size check below relies on.
        level.listPlatformConfig[0].minCoinNumber = 2;
        level.listPlatformConfig[0].maxCoinNumber = 3;
        g.listLevelConfig = {level};
    }, true);
    EXPECT_EQ(game.StartPlatforms(), 4);
    ASSERT_EQ(game.ListPlatformControl().size(), 4u);
    // TotalPlatform is one less than the number of listed platforms, so 4 listed give 3.
    EXPECT_EQ(game.TotalPlatform(), 3);
    EXPECT_EQ(game.IngameState(), IngameState::Ingame_Playing);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Height(game, i), 3.0f * static_cast<float>(i + 1));
        bool middle = i == 1 || i == 2;
        EXPECT_EQ(Platform(game, i).IsMoving(), middle) << i;
        EXPECT_EQ(Platform(game, i).gameObject().GetComponentsInChildren<ItemController>().size(), middle ? 2u : 0u) << i;
    }
    EXPECT_FLOAT_EQ(Platform(game, 0).transform().position().x, 0.0f) << "the first platform stands in the middle";
}

TEST(IngameLevelTest, TheLevelComesFromTheStoreOrTheTestingLevelAndOnlyAStoredOneAdvances) {
    RegisterHopsyComponents();
    struct Case {
        int stored;  // 0: nothing stored (fresh install)
        int testingLevel;
        int expectedLevel;
        // In the last row level 7 is played for testing and the stored 2 is left alone. The row
        // with 4 stored plays 4 and moves the store on to 5.
        int storedAfterCompletion;
    } cases[] = {{0, 0, 1, 2}, {4, 0, 4, 5}, {2, 7, 7, 2}};
    for (const Case& c : cases) {
        eng::test::GameHarness fresh;
        // A stored value of 0 leaves the key absent instead of writing 0, so the first row really
        // runs the path where nothing is saved.
        if (c.stored) PlayerPrefs::SetInt(StoredKeys::SAVED_LEVEL_PPK, c.stored);
        fresh.LoadScene("Hopsy_Ingame");
        IngameManager& game = *IngameManager::Instance;
        // With the ball switched off, no landing or fall can change the state before the checks.
        PlayerController::Instance->gameObject().SetActive(false);
        // The testing level has to be set after the load, which creates the manager, and before
        // the first step, in which the manager picks its level.
        game.testingLevel = c.testingLevel;
        fresh.Step();
        EXPECT_EQ(game.CurrentLevel(), c.expectedLevel);
        // Starting up writes 1 when nothing was stored, and a testing level does not overwrite
        // what is there: the third row still holds 2.
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, -1), c.stored ? c.stored : 1);
        game.CompletedLevel();
        game.CompletedLevel();  // a second call changes nothing
        EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, -1), c.storedAfterCompletion);
        EXPECT_EQ(game.IngameState(), IngameState::Ingame_CompletedLevel);
    }
}

TEST_F(IngameManagerTest, HeightQueriesWalkEveryListedPlatformRecycledOnesToo) {
    IngameManager& game = Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(4)}; }, true);
    PlayerController& player = *PlayerController::Instance;
    player.TargetY(3);
    Platform(game, 1).DisableObject();  // the one at 6
    // The platforms stand at 3, 6, 9 and 12. A query that skipped inactive ones would answer 9
    // here, so 6 shows that a recycled platform still counts.
    EXPECT_FLOAT_EQ(game.GetHigherPlatformPoint(), 6.0f);
    player.TargetY(12);
    EXPECT_FLOAT_EQ(game.GetHigherPlatformPoint(), 12.0f) << "none higher: TargetY itself";
    EXPECT_TRUE(game.IsHighestPoint(12));
    EXPECT_FALSE(game.IsHighestPoint(11.9f));
}

// The heights 2.5 and 2.6 tell the rounding rules apart. Rounding halves up would turn both into 3
// and the second landing would not count; halves to even gives 2 and then 3, so it does.
TEST_F(IngameManagerTest, LandingsCountOncePerRoundedHeightWithHalvesToEven) {
    IngameManager& game = Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(4)}; }, true);
    PlayerController& player = *PlayerController::Instance;
    // The ball is put 0.45 under the chosen platform, so its reach ends 0.05 over it. For the
    // platform at 2.5 that is 2.05 + 0.5 = 2.55, which leaves out the neighbour at 2.6. The wait
    // matters too: a bounce moves the platform, and the next landing reads its position again.
    auto landOn = [&](size_t index) {
        // Just above the platform: the landing reach (height + 0.5) takes in nothing higher.
        player.transform().position(Platform(game, index).transform().position() - eng::Vector3(0, 0.45f, 0));
        game.BounceTheClosestPlatform();
        h.Step(20);  // the bounce is over
    };
    auto place = [&](size_t index, float y) { Platform(game, index).transform().position({0, y, 0}); };
    place(0, 2.5f);  // rounds to 2
    place(1, 2.6f);  // rounds to 3: higher, so it counts
    place(2, 6.0f);
    place(3, 6.0f);  // equal to the one before
    landOn(0);
    EXPECT_EQ(game.CurrentPassedPlatform(), 1);
    landOn(1);
    EXPECT_EQ(game.CurrentPassedPlatform(), 2);
    landOn(0);
    EXPECT_EQ(game.CurrentPassedPlatform(), 2) << "back on a lower platform: nothing";
    landOn(1);
    EXPECT_EQ(game.CurrentPassedPlatform(), 2) << "the same platform again: nothing";

    player.transform().position({0, 6.2f, 0});
    game.BounceTheClosestPlatform();
    // Three frames catch the platform while it is still dipping, where landOn waits until it has
    // come back.
    h.Step(3);
    EXPECT_LT(Height(game, 2), 6.0f) << "of equal candidates the earliest listed bounces";
    EXPECT_FLOAT_EQ(Height(game, 3), 6.0f);
    EXPECT_EQ(game.CurrentPassedPlatform(), 3);
}

TEST_F(IngameManagerTest, ThePaletteRippleRecoloursEveryActivePlatformFromTheLowestUp) {
    IngameManager& game = Start([](IngameManager& g) {
        LevelConfig level = OneGroupLevel(6);
        // One jump per colour step makes the very first landing move the palette on to index 1.
        level.jumpSteps = 1;
        g.listLevelConfig = {level};
    }, true);
    // The top platform is retired before the ripple starts, so its unchanged colour at the end
    // shows that inactive platforms are passed over.
    Platform(game, 5).DisableObject();
    auto bodyColor = [&](size_t i) { return Platform(game, i).meshRenderer->material()->color; };
    EXPECT_FLOAT_EQ(bodyColor(0).r, 1.0f);
    PlayerController::Instance->transform().position({0, 3.3f, 0});
    game.BounceTheClosestPlatform();
    EXPECT_EQ(game.PlatformColorConfigIndex(), 1);
    // Six frames are enough for the lowest platform to begin turning blue, while the ripple has
    // not yet got to the fifth, whose blue is still 0.
    h.Step(6);  // sorted one per frame: the lowest is recoloured first
    EXPECT_GT(bodyColor(0).b, 0.0f);
    EXPECT_FLOAT_EQ(bodyColor(4).b, 0.0f);
    h.RunFor(1.0f);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(bodyColor(i).b, 1.0f) << i;
        EXPECT_FLOAT_EQ(Platform(game, i).platformInnerControl->meshRenderer->material()->color.r, 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(bodyColor(5).b, 0.0f) << "a retired platform is left out";
}

TEST_F(IngameManagerTest, WithNoConfigurationForTheLevelTheBallFallsAndTheGameEnds) {
    // An empty list must not stop the scene from starting: there is nothing to land on, so the
    // ball drops until it dies, and that death has to end the game.
    IngameManager& game = Start([](IngameManager& g) { g.listLevelConfig.clear(); });
    EXPECT_TRUE(game.ListPlatformControl().empty());
    EXPECT_EQ(game.TotalPlatform(), 0);
    ASSERT_TRUE(h.RunUntil([&] { return game.IngameState() == IngameState::Ingame_GameOver; }, 5));
    EXPECT_EQ(PlayerController::Instance->PlayerState(), PlayerState::Player_Died);
}

TEST_F(IngameManagerTest, EveryStateChangeIsAnnouncedOnceAndADeathWithoutAdsEndsTheGame) {
    std::vector<IngameState> heard;
    // Subscribing before Start is what lets the list catch the first change, to playing.
    IngameManager::GameStateChanged.Subscribe([&](IngameState s) { heard.push_back(s); });
    IngameManager& game = Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(4)}; }, true);
    // The game is already playing, so this call must announce nothing; a repeat would show up as
    // an extra entry in the list.
    game.PlayingGame();
    game.HandlePlayerDied();
    EXPECT_EQ(heard, (std::vector<IngameState>{IngameState::Ingame_Playing, IngameState::Ingame_GameOver}));
}

TEST_F(IngameManagerTest, TheBackgroundTakesTheLevelsColours) {
    IngameManager& game = Start([](IngameManager& g) {
        LevelConfig level = OneGroupLevel(3);
        // The two colours differ in each of red, green and blue, so swapping top and bottom would
        // fail: green would read 0.8 instead of 0.2.
        level.backgroundTopColor = eng::Color(0.1f, 0.2f, 0.3f, 1);
        level.backgroundBottomColor = eng::Color(0.9f, 0.8f, 0.7f, 1);
        g.listLevelConfig = {level};
    }, true);
    EXPECT_FLOAT_EQ(game.backgroundMaterial->GetColor("_TopColor").g, 0.2f);
    EXPECT_FLOAT_EQ(game.backgroundMaterial->GetColor("_BottomColor").r, 0.9f);
}

}  // namespace
}  // namespace Tidewell::test
