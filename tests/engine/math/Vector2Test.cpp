/*
 * Checks Vector2 on small hand-worked values, with care for the inputs that would divide by zero.
 * The smoothing test runs many frames and uses the scalar Mathf::SmoothDamp as its reference. A
 * tolerance of 0 marks results that must be exact.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

using test::Near;

TEST(MathVector2, NormalizedKeepsZeroAndTinyVectorsAtZero) {
    EXPECT_TRUE(Near(Vector2(3, -4).normalized(), {0.6f, -0.8f}));
    EXPECT_TRUE(Near(Vector2::zero().normalized(), Vector2::zero(), 0));
    // This vector is about 1.4e-6 long, too short for its direction to be relied on.
    EXPECT_TRUE(Near(Vector2(1e-6f, 1e-6f).normalized(), Vector2::zero(), 0));
}

TEST(MathVector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), {-1, 1}), 135.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 and not NaN.
    EXPECT_NEAR(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f, 0);
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right()), Vector2::up()));
}

TEST(MathVector2, LerpMoveTowardsAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), {1, 2}));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {4, 8}, 3.0f), {4, 8}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
    // Only 1 unit is left, less than the step of 4, so it lands on the target.
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 9}, {0, 10}, 4), {0, 10}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({6, 8}, 5), {3, 4}));
    // Products of two vectors are component-wise.
    EXPECT_TRUE(Near(Vector2(2, 3) * Vector2(4, -1), {8, -3}));
    // Converting from Vector3 drops z.
    EXPECT_TRUE(Near(Vector2(Vector3(1, 2, 3)), {1, 2}));
}

TEST(MathVector2, SmoothDampIsTheScalarSpringAlongALine) {
    Vector2 pos, velocity;
    float scalar = 0.0f, scalarVelocity = 0.0f;
    const Vector2 direction = Vector2(3, 4).normalized();
    for (int i = 0; i < 90; ++i) {
        // The velocity is read and updated on every call, so it must persist between frames. The
        // direction is (0.6, 0.8), and the vector must follow the scalar result scaled by it.
        pos = Vector2::SmoothDamp(pos, direction * 10.0f, velocity, 0.25f, 1.0f / 60.0f);
        scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 0.25f, 1.0f / 60.0f);
    }
    EXPECT_TRUE(Near(pos, direction * scalar, 1e-4f));
    EXPECT_TRUE(Near(velocity, direction * scalarVelocity, 1e-3f));

    Vector2 capped;
    Vector2 cappedVelocity;
    for (int i = 0; i < 120; ++i) {
        // Here the speed limit of 3 comes before the time step.
        capped = Vector2::SmoothDamp(capped, {100, -100}, cappedVelocity, 0.2f, 3.0f, 1.0f / 60.0f);
        ASSERT_LE(cappedVelocity.magnitude(), 3.0f * 1.001f) << "frame " << i;
    }
    Vector2 fast(0, 50);
    // At speed 50 a step of 0.1 could cover 5 units with the target only 1 away, so the result is
    // held at the target and the velocity cleared.
    EXPECT_TRUE(Near(Vector2::SmoothDamp({0, 0}, {0, 1}, fast, 1.0f, 0.1f), {0, 1}, 0));
    EXPECT_EQ(fast.sqrMagnitude(), 0.0f);
}

}  // namespace
}  // namespace eng
