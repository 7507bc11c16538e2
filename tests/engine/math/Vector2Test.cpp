#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

using test::Near;

TEST(MathVector2, NormalizedKeepsZeroAndTinyVectorsAtZero) {
    EXPECT_TRUE(Near(Vector2(3, -4).normalized(), {0.6f, -0.8f}));
    EXPECT_TRUE(Near(Vector2::zero().normalized(), Vector2::zero(), 0));
    EXPECT_TRUE(Near(Vector2(1e-6f, 1e-6f).normalized(), Vector2::zero(), 0));
}

TEST(MathVector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), {-1, 1}), 135.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f, 0);
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right()), Vector2::up()));
}

TEST(MathVector2, LerpMoveTowardsAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), {1, 2}));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {4, 8}, 3.0f), {4, 8}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 9}, {0, 10}, 4), {0, 10}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6, 8}, 5), {3, 4}));
    // Products of two vectors are component-wise.
    EXPECT_TRUE(Near(Vector2(2, 3) * Vector2(4, -1), {8, -3}));
    // Converting from Vector3 drops z.
    EXPECT_TRUE(Near(Vector2(Vector3(1, 2, 3)), {1, 2}));
}

}  // namespace
}  // namespace eng
