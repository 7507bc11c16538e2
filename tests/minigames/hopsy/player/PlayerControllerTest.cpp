#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/DemoMode.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/player/CameraController.h"
#include "tests/minigames/hopsy/HopsyFixture.h"

namespace Tidewell::test {
namespace {

class PlayerControllerTest : public HopsyFixture {
protected:
    // The screen point whose world x, at the pointer's depth in front of the camera, is x.
    static eng::Vector2 ScreenAtWorldX(float x) {
        // The middle of the screen is turned into a world point first to learn the y and z of the
        // pointer's plane, and then x alone is replaced. The camera moves with the climb, so a
        // screen point holds only for the moment it is asked for.
        eng::Camera& camera = *eng::Camera::main();
        eng::Vector3 centre = camera.ScreenToWorldPoint(
            eng::Vector3(camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f, PlayerController::kPointerDepth));
        eng::Vector3 screen = camera.WorldToScreenPoint(eng::Vector3(x, centre.y, centre.z));
        return {screen.x, screen.y};
    }
    // The press gets a frame of its own so that the move has a starting point, and the 20 frames
    // after the move let the ball catch up. The ball is not put back between swipes, so the result
    // is the distance from where this swipe began.
    float SwipeAndSettle(float fromX, float toX) {
        PlayerController& player = *PlayerController::Instance;
        float before = player.transform().position().x;
        eng::Input::Service().MouseButtonDown(0, ScreenAtWorldX(fromX));
        h.Step();
        eng::Input::Service().MouseMove(ScreenAtWorldX(toX));
        h.Step(20);
        eng::Input::Service().MouseButtonUp(0, ScreenAtWorldX(toX));
        h.Step();
        return player.transform().position().x - before;
    }
};

TEST_F(PlayerControllerTest, TheSwipeStepIsTheDifferenceOfThePointerPositionsSizes) {
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(30)}; });
    // A ball that is not alive might not move at all, and the two cases that expect no move could
    // then pass for the wrong reason.
    ASSERT_EQ(PlayerController::Instance->PlayerState(), PlayerState::Player_Living);
    struct Case {
        float from, to;
        // From -1 to 1 both ends are equally far from the middle, so the step is 1 - 1 = 0
        // although the finger crossed the screen. From -1 to -1.2 the sizes differ by 0.2, and the
        // ball follows the finger to the left.
        int direction;  // sign of the ball's move; 0: it stays
    } cases[] = {{-1, 1, 0}, {1, -1, 0}, {1, 1.2f, 1}, {-1, -1.2f, -1}, {0.5f, 0.3f, -1}};
    for (const Case& c : cases) {
        float moved = SwipeAndSettle(c.from, c.to);
        if (c.direction == 0)
            EXPECT_NEAR(moved, 0.0f, 1e-3f) << c.from << " to " << c.to;
        else
            EXPECT_GT(moved * static_cast<float>(c.direction), 0.01f) << c.from << " to " << c.to;
    }
}

TEST_F(PlayerControllerTest, ArrowKeysSlideAVirtualFingerThatSteersTheBall) {
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(30)}; });
    PlayerController& player = *PlayerController::Instance;
    struct Case {
        eng::KeyCode key;
        float direction;
    } cases[] = {{eng::KeyCode::RightArrow, 1}, {eng::KeyCode::LeftArrow, -1}};
    for (const Case& c : cases) {
        // The second key starts from wherever the first one left the ball, so the move is measured
        // from here and not from 0.
        float before = player.transform().position().x;
        eng::Input::Service().KeyDown(c.key);
        h.RunFor(0.3f);
        eng::Input::Service().KeyUp(c.key);
        h.Step(10);
        // Multiplying by the direction makes a correct move positive for both keys, so one limit
        // serves left and right.
        EXPECT_GT((player.transform().position().x - before) * c.direction, 0.6f) << static_cast<int>(c.key);
    }
}

TEST_F(PlayerControllerTest, TheBallRisesToTwoAboveTheNextPlatformInAFixedTimeAndLandsOnIt) {
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(5, 4)}; });
    PlayerController& player = *PlayerController::Instance;
    h.RunFor(0.35f);
    EXPECT_NEAR(player.transform().position().y, 6.0f, 0.05f) << "first platform at 4: the rise ends at 6";
    // TargetY becomes the height of the platform just landed on, so its change to 4 marks the
    // moment of the landing.
    ASSERT_TRUE(h.RunUntil([&] { return player.TargetY() == 4.0f; }, 2));
    EXPECT_EQ(IngameManager::Instance->CurrentPassedPlatform(), 1);
}

TEST_F(PlayerControllerTest, LandingOnTheTopPlatformCompletesTheLevelOnceAndBouncesOnUpFive) {
    // With a single platform at 3, the first landing is also the one on top.
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(1)}; });
    IngameManager& game = *IngameManager::Instance;
    PlayerController& player = *PlayerController::Instance;
    int completions = 0;
    IngameManager::GameStateChanged.Subscribe([&](IngameState s) { completions += s == IngameState::Ingame_CompletedLevel; });
    ASSERT_TRUE(h.RunUntil([&] { return game.IngameState() == IngameState::Ingame_CompletedLevel; }, 3));
    EXPECT_EQ(player.PlayerState(), PlayerState::Player_CompletedLevel);
    float highest = 0;
    // The peak falls somewhere between the checks, so the highest value is kept. The extra frames
    // also give a second landing time to announce completion again, which the count would show.
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        highest = std::max(highest, player.transform().position().y);
    }
    EXPECT_NEAR(highest, 3.0f + 5.0f, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayerControllerTest, AFallOutOfViewDiesAndARevivedBallStartsAgainFromTheMiddleAtItsLastHeight) {
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(30)}; });
    IngameManager& game = *IngameManager::Instance;
    PlayerController& player = *PlayerController::Instance;
    ServicesManager::Instance->AdManager()->listRewardedAdType.clear();  // no video to pay for a revive
    ASSERT_TRUE(h.RunUntil([&] { return player.TargetY() == 3.0f; }, 2));
    player.transform().position({3.5f, player.transform().position().y, 0});  // beside every platform
    ASSERT_TRUE(h.RunUntil([&] { return player.PlayerState() == PlayerState::Player_Died; }, 3));
    EXPECT_EQ(game.IngameState(), IngameState::Ingame_GameOver) << "no rewarded video ready: no revive is offered";
    game.SetContinueGame();
    EXPECT_EQ(player.PlayerState(), PlayerState::Player_Living);
    EXPECT_FLOAT_EQ(player.transform().position().x, 0.0f);
    EXPECT_NEAR(player.transform().position().y, 3.0f, 1.0f) << "one frame into the jump toward 6 + 2";
    h.RunFor(0.34f);
    EXPECT_NEAR(player.transform().position().y, 8.0f, 0.1f);
    h.RunFor(2.0f);
    EXPECT_EQ(IngameManager::Instance.get(), &game);
    EXPECT_EQ(game.IngameState(), IngameState::Ingame_Playing);
}

TEST_F(PlayerControllerTest, TheCameraOnlyRisesAndKeepsItsDistanceAboveTheLandingHeight) {
    Start([](IngameManager& g) { g.listLevelConfig = {OneGroupLevel(30)}; });
    // The flag is global, so a destructor clears it however the test ends; otherwise the bot would
    // go on playing in later tests.
    struct BotPlays {
        BotPlays() { eng::DemoMode::requested = true; }
        ~BotPlays() { eng::DemoMode::requested = false; }
    } bot;
    eng::Transform& camera = eng::Camera::main()->transform();
    float start = camera.position().y;
    float lowest = start, previous = start;
    bool onlyRose = true;
    for (int frame = 0; frame < 600; ++frame) {
        h.Step();
        // Each frame is compared with the one before, because a dip that is made up for later
        // would not show in the final height. The small allowance absorbs float rounding.
        onlyRose = onlyRose && camera.position().y >= previous - 1e-4f;
        previous = camera.position().y;
        lowest = std::min(lowest, previous);
    }
    EXPECT_TRUE(onlyRose);
    EXPECT_FLOAT_EQ(lowest, start);
    float distance = CameraController::Instance->OriginalDistance();
    EXPECT_FLOAT_EQ(distance, 9.0f) << "camera at 9, ball at 0 when the scene starts";
    // The camera glides to its goal, so it may lag a little: after a landing at 18 it heads for 18
    // + 9 = 27.
    EXPECT_NEAR(camera.position().y, PlayerController::Instance->TargetY() + distance, 0.5f);
    // Without a real climb, a camera that stood still would also pass the check that it never
    // sinks.
    EXPECT_GT(IngameManager::Instance->CurrentPassedPlatform(), 5) << "the bot climbs";
}

TEST_F(PlayerControllerTest, CentreHitsInARowClimbThroughTheBounceSoundsAndAPlainLandingStartsAgain) {
    struct Case {
        float platformX;  // every platform but the first, which stands at 0 like the ball
        int landings;
        // Each centre hit in a row moves the index up by one, so three landings give 3. Six would
        // give 6 but stop at 4, the last of five sounds. At 0.6 the ball misses the centres after
        // the first platform, and the index falls back to 0.
        int expectedIndex;
    } cases[] = {{0.0f, 3, 3}, {0.0f, 6, 4}, {0.6f, 3, 0}};
    for (const Case& c : cases) {
        Start([&](IngameManager& g) {
            LevelConfig level = OneGroupLevel(12);
            // Equal minimum and maximum leave no range to draw from, so the offset is the same on
            // each run.
            level.listPlatformConfig[0].minXAxisDevitation = level.listPlatformConfig[0].maxXAxisDevitation = c.platformX;
            g.listLevelConfig = {level};
        });
        IngameManager& game = *IngameManager::Instance;
        ASSERT_TRUE(h.RunUntil([&] { return game.CurrentPassedPlatform() >= c.landings; }, 10));
        EXPECT_EQ(PlayerController::Instance->BounceIndex(), c.expectedIndex)
            << "platforms at " << c.platformX << ", " << c.landings << " landings (five bounce sounds)";
    }
}

TEST_F(PlayerControllerTest, TheSceneLoadsWithoutAWarning) {
    // The empty callback keeps the scene's own level list, so the real setup is what gets checked
    // for warnings.
    Start([](IngameManager&) {});
    for (const auto& entry : eng::Log::Captured())
        EXPECT_NE(entry.level, eng::LogLevel::Warning) << entry.text;
}

}  // namespace
}  // namespace Tidewell::test
