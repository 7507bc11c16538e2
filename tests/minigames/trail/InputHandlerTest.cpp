#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/flock/InputHandler.h"
#include "minigames/trail/session/AutoPlayer.h"
#include "tests/support/GameHarness.h"

namespace Brooktail::test {
namespace {

// The screen is 1080 x 1920 pixels: a swipe needs more than 192 of them.
class InputHandlerTest : public ::testing::Test {
protected:
    InputHandlerTest() {
        handler = eng::GameObject::Create("Input")->AddComponent<InputHandler>();
        handler->Swiped.Subscribe([this](eng::Vector3 v) { swipes.push_back(v); });
        handler->Tapped.Subscribe([this] { ++taps; });
        h.Step();
    }

    // A press at `from`, a drag to `to` over `holdFrames` frames, then the release there.
    void Press(eng::Vector2 from, eng::Vector2 to, int holdFrames) {
        auto& input = eng::Input::Service();
        input.MouseMove(from);
        input.MouseButtonDown(0, from);
        h.Step();
        for (int f = 1; f <= holdFrames; ++f) {
            float k = static_cast<float>(f) / static_cast<float>(holdFrames);
            input.MouseMove({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            h.Step();
        }
        input.MouseButtonUp(0, to);
        h.Step();
    }

    eng::test::GameHarness h;
    InputHandler* handler = nullptr;
    std::vector<eng::Vector3> swipes;
    int taps = 0;
};

TEST_F(InputHandlerTest, ShortStillPressesTapAndLongMovesSwipeOncePerPress) {
    struct Case {
        const char* what;
        eng::Vector2 to;
        int holdFrames;  // at 60 Hz: 4 frames stay below 0.1 s, 8 do not
        int taps;
        size_t swipes;
    } cases[] = {
        {"a quick still press taps", {500, 500}, 4, 1, 0},
        {"a press held 0.1 s or more does nothing", {500, 500}, 8, 0, 0},
        {"a move under a tenth of the screen height, held, neither swipes nor taps", {500, 680}, 8, 0, 0},
        {"a quick move under a tenth of the screen height still taps", {500, 680}, 4, 1, 0},
        {"a long move swipes once, however far it goes", {500, 1400}, 20, 0, 1},
    };
    for (const Case& c : cases) {
        taps = 0;
        swipes.clear();
        Press({500, 500}, c.to, c.holdFrames);
        EXPECT_EQ(taps, c.taps) << c.what;
        EXPECT_EQ(swipes.size(), c.swipes) << c.what;
    }
}

TEST_F(InputHandlerTest, WithoutACameraASwipeIsTheScreenMoveOnTheGroundAndArrowsSwipeTheirWay) {
    Press({500, 500}, {500, 900}, 6);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_GT(swipes[0].z, 0) << "up the screen is forward";
    swipes.clear();
    struct Case {
        eng::KeyCode key;
        eng::Vector3 world;
    } arrows[] = {{eng::KeyCode::UpArrow, {0, 0, 1}}, {eng::KeyCode::LeftArrow, {-1, 0, 0}},
                  {eng::KeyCode::RightArrow, {1, 0, 0}}, {eng::KeyCode::DownArrow, {0, 0, -1}}};
    for (const Case& a : arrows) {
        eng::Input::Service().KeyDown(a.key);
        eng::Input::Service().KeyUp(a.key);
        h.Step(2);
    }
    ASSERT_EQ(swipes.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(swipes[k], arrows[k].world);
}

}  // namespace
}  // namespace Brooktail::test


namespace Brooktail::test {
namespace {

TEST(AutoPlayer, StepsAlongTheSeenTrailAndStopsJustBehindTheLeader) {
    // The trail's points: the leader's start cell, then each landing; the leader stands on the last.
    std::vector<Cell> trail{{3, 0}, {3, 1}, {4, 1}, {4, 2}};
    struct Case {
        Cell head;
        Cell step;
    } cases[] = {
        {{3, -1}, Cell::Up()},    // below the trail: onto its first cell
        {{3, 0}, Cell::Up()},     {{3, 1}, Cell::Right()},
        {{4, 1}, Cell::Zero()},   // the goal: the turn is won, nothing more to press
        {{0, 0}, Cell::Zero()},   // far off the trail: no single step leads onto it
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoPlayer::NextStep(trail, c.head), c.step) << c.head.x << "," << c.head.y;
    EXPECT_EQ(AutoPlayer::NextStep({{3, 0}}, {3, -1}), Cell::Zero()) << "a trail without a hop";
}

}  // namespace
}  // namespace Brooktail::test
