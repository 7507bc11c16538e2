/*
 * Checks Vector3 on values small enough to work out by hand, with zero-length and nearly parallel
 * vectors among them because those are where division or rounding goes wrong. Quaternion and the
 * scalar Mathf::SmoothDamp act as references for the sign of angles and for smoothing. The tests
 * are independent of each other, but the smoothing loops carry position and velocity from frame to
 * frame.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

using test::Near;

TEST(MathVector3, LerpIsClampedUnlessItSaysUnclamped) {
    const Vector3 a(0, 10, -2), b(4, 0, 2);
    struct Case {
        float t;
        Vector3 expected;
    };
    // At t = 0.25 each component moves a quarter of the way: 0 + 1, 10 - 2.5 and -2 + 1. Values
    // outside 0 to 1 give the nearer end.
    const Case cases[] = {{0, a}, {1, b}, {0.25f, {1, 7.5f, -1}}, {-3, a}, {7, b}};
    for (const Case& c : cases) EXPECT_TRUE(Near(Vector3::Lerp(a, b, c.t), c.expected)) << "t " << c.t;
    // Unclamped, t = 2 goes as far again past b: y is 10 + 2 * (0 - 10) = -10.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2), {8, -10, 6}));
}

TEST(MathVector3, DistanceAndNormalizedWithZeroStayingZero) {
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 2, 3}), 0.0f);

    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
    EXPECT_NEAR(Vector3(-7, 1e3f, 0.5f).normalized().magnitude(), 1.0f, 1e-6f);
    // Zero, and anything too short to have a reliable direction, stays zero rather than NaN.
    for (const Vector3& tiny : {Vector3::zero(), Vector3(1e-6f, 0, 0), Vector3(0, -3e-6f, 2e-6f)}) {
        const Vector3 n = tiny.normalized();
        EXPECT_EQ(n.x, 0.0f);
        EXPECT_EQ(n.y, 0.0f);
        EXPECT_EQ(n.z, 0.0f);
    }
    Vector3 v(0, 0, 9);
    // Normalize changes the vector in place, while normalized() returns a new one.
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3::forward()));
}

TEST(MathVector3, CrossFollowsTheAxesAndDotMeasuresAlignment) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(Near(Vector3::Cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3}));
    // Parallel or opposite vectors span no area, so their cross product is zero.
    EXPECT_TRUE(Near(Vector3::Cross({2, 2, 2}, {-1, -1, -1}), Vector3::zero()));

    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3::right(), Vector3::forward()), 0.0f);
}

TEST(MathVector3, AngleIsUnsignedInDegreesAndZeroForZeroVectors) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The inputs need not be unit length. A slope of 1e-4 is 1e-4 radians, or 0.0057296 degrees,
    // and its cosine rounds to 1 in a float, so an arccosine alone would lose it.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90},
        {Vector3::right(), Vector3::left(), 180},
        {{1, 0, 0}, {1, 1, 0}, 45},
        {{3, 0, 0}, {5, 0, 0}, 0},
        {{1, 0, 0}, {1, 1e-4f, 0}, 0.0057296f},  // nearly parallel keeps its digits
        {Vector3::zero(), Vector3::up(), 0},
        {{0, 1, 0}, {0, -1, -1}, 135},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f)
            << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);

    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // The sign agrees with AngleAxis about the same axis.
    const Vector3 axis(0.3f, 1, -0.2f), from(1, 0, 0);
    const Vector3 to = Quaternion::AngleAxis(40, axis) * from;
    // The axis is not perpendicular to from, so the angle between the two vectors is not 40. Only
    // the sign can be compared.
    EXPECT_GT(Vector3::SignedAngle(from, to, axis), 0.0f);
}

TEST(MathVector3, MoveTowardsNeverPassesTheTarget) {
    const Vector3 target(10, 0, 0);
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), target, 3), {3, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({8, 0, 0}, target, 3), target));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 3, 4}, Vector3::zero(), 2.5f), {0, 1.5f, 2}));
    // The distance is 0 here, so the step must not be divided by it.
    EXPECT_TRUE(Near(Vector3::MoveTowards(target, target, 1), target));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), target, -2), {-2, 0, 0}));  // negative backs away
}

TEST(MathVector3, ClampMagnitudeShortensOnlyLongVectors) {
    // The length of 50 is cut to 5, which scales every component by 0.1.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({1, 2, 2}, 5), {1, 2, 2}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({1, 2, 2}, 0), Vector3::zero()));
}

TEST(MathVector3, ProjectOntoALineAndAPlane) {
    // Only the direction of the second vector counts; its length of 2 cancels out.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, {1, -1, 0}), Vector3::zero()));
    // The dot product 2 over the squared length 2 gives 1, so the result is the second vector
    // itself.
    EXPECT_TRUE(Near(Vector3::Project({2, 0, 0}, {1, 1, 0}), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero()));

    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 9, 0}), {3, 0, 5}));
    // With a zero normal there is no part to remove, so the vector stays as it was.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero()), {3, 4, 5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(MathVector3, EqualityToleratesFloatNoiseOnly) {
    // 1 + 1e-7f is the next float above 1 and must still compare equal, while a difference of
    // 0.0001 must not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 1e-7f, 2, 3 - 1e-7f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
}

TEST(MathVector3, SmoothDampMovesAlongTheLineAndCapsTheSpeedAsALength) {
    // Along one axis it is exactly the scalar spring.
    Vector3 v3;
    Vector3 p3;
    float v1 = 0.0f, p1 = 0.0f;
    for (int i = 0; i < 60; ++i) {
        p3 = Vector3::SmoothDamp(p3, {0, 0, 10}, v3, 0.3f, 1.0f / 60.0f);
        p1 = Mathf::SmoothDamp(p1, 10.0f, v1, 0.3f, 1.0f / 60.0f);
    }
    EXPECT_TRUE(Near(p3, {0, 0, p1}, 1e-4f));
    EXPECT_TRUE(Near(v3, {0, 0, v1}, 1e-3f));

    // The limit applies to the vector's length, not to each axis on its own.
    Vector3 pos, velocity;
    // The target is diagonal on purpose: a limit of 5 on each axis alone would let the speed reach
    // about 7.07.
    const Vector3 far(100, 100, 0);
    for (int i = 0; i < 240; ++i) {
        pos = Vector3::SmoothDamp(pos, far, velocity, 0.2f, 5.0f, 1.0f / 60.0f);
        ASSERT_LE(velocity.magnitude(), 5.0f * 1.001f) << "frame " << i;
        ASSERT_NEAR(pos.x, pos.y, 1e-3f);
    }
    // In 4 seconds at a speed of 5 it covers at most about 20 of the 141 units, so it should still
    // be near the limit. This rules out keeping under the cap by merely moving slowly.
    EXPECT_GT(velocity.magnitude(), 5.0f * 0.9f);

    // Too fast to stop: lands on the target with no velocity left.
    Vector3 fast(0, 50, 0);
    EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3::zero(), {0, 1, 0}, fast, 1.0f, 0.1f), {0, 1, 0}, 0));
    EXPECT_EQ(fast.sqrMagnitude(), 0.0f);

    // A time step of 0 must leave the position exactly where it was, although the velocity is not
    // zero and dividing by the step would be undefined.
    Vector3 still(1, 1, 1);
    EXPECT_TRUE(Near(Vector3::SmoothDamp({2, 2, 2}, far, still, 0.3f, 0.0f), {2, 2, 2}, 0));
}

}  // namespace
}  // namespace eng
