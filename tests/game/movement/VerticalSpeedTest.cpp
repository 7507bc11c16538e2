// The jump curve's vertical speed, frame by frame: the deceleration while rising, the floor it
// settles towards in the air (-8) and on the ground (-0.5), and the ease that gets it there.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/movement/MovementComponents.h"
#include "game/movement/PlayerMove.h"
#include "tests/support/GameHarness.h"

namespace cat::test {
namespace {

struct SpeedCase {
    const char* what;
    bool grounded, jumping;
    float before, dt, after;
};

TEST(VerticalSpeed, FollowsTheJumpCurveAndSettlesOnItsFloor) {
    eng::test::GameHarness h;
    RegisterMovementComponents();
    auto* move = h.Create("Cat")->AddComponent<PlayerMove>();
    move->jumpDecrease = 3;
    const SpeedCase cases[] = {
        {"rising: -5 x 3 per second", false, true, 5.0f, 0.1f, 5.0f - 1.5f},
        {"rising above the ground limit too", true, true, 5.0f, 0.1f, 3.5f},
        {"a jump at the air floor eases instead", false, true, -8.0f, 0.1f, -8.0f},
        {"falling eases towards -8 at k = 2", false, false, 0.0f, 0.1f, 0.0f + (-8.0f - 0.0f) * 0.2f},
        {"standing eases towards -0.5 at k = 5", true, false, 0.0f, 0.1f, 0.0f + (-0.5f - 0.0f) * 0.5f},
        {"a long frame reaches the floor, no further", true, false, 3.0f, 0.5f, -0.5f},
        {"below the ground floor it rises back", true, false, -8.0f, 0.1f, -8.0f + 7.5f * 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        move->GroundedData.currentlyCollision = c.grounded;
        move->IsJump = c.jumping;
        move->velocityCurrent = c.before;
        move->UpdateVerticalSpeed(c.dt);
        EXPECT_NEAR(move->velocityCurrent, c.after, 1e-4f);
        EXPECT_EQ(move->velocityLimit, c.grounded ? -0.5f : -8.0f);
    }
}

}  // namespace
}  // namespace cat::test
