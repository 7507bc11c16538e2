/*
 * Checks the scalar math helpers, mostly with tables of inputs and expected results, and the
 * smoothing function by stepping it frame by frame. SmoothDamp keeps its state in the velocity the
 * caller passes by reference, so those tests carry one velocity from call to call. Its results are
 * held against the exact curve of a damped spring, which the two Spring functions compute, and
 * against properties such as no overshoot and a speed limit.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

struct Unary {
    float in;
    float out;
};

// a, b and c are the arguments in call order; what c means (a fraction, a value or a step) depends
// on the function under test.
struct Ternary {
    float a, b, c;
    float out;
};

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    // Adding a half and taking the floor would fail on several rows: 0.49999997f + 0.5f already
    // rounds to 1 in float. Where 0 is expected for -0.5, a result of -0 passes too, since the two
    // compare equal.
    const Unary cases[] = {
        {2.5f, 2.0f},   {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},  {1.5f, 2.0f},
        {-0.5f, 0.0f},  {2.4f, 2.0f},   {2.6f, 3.0f},   {-2.6f, -3.0f}, {-0.4f, 0.0f}, {7.0f, 7.0f},
        {0.49999997f, 0.0f},  // the largest float below a half must not round up
        {8388609.0f, 8388609.0f},  // past 2^23 every float is whole
    };
    for (const Unary& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << "Round(" << c.in << ")";
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << "RoundToInt(" << c.in << ")";
    }
}

TEST(Mathf, Clamp01AndLerpStayInsideTheRange) {
    const Unary clamp01[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    for (const Unary& c : clamp01) EXPECT_EQ(Mathf::Clamp01(c.in), c.out) << "Clamp01(" << c.in << ")";

    // The range may run downwards: from 10 to 0 at 0.25 is 10 - 2.5 = 7.5.
    const Ternary lerp[] = {
        {0, 10, 0.5f, 5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.25f, 7.5f}, {-4, 4, 0.75f, 2},
    };
    for (const Ternary& c : lerp)
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.c), c.out) << "Lerp(" << c.a << ", " << c.b << ", " << c.c << ")";
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -0.5f), -5);
}

TEST(Mathf, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    // A reversed range works as well: (2.5 - 10) / (0 - 10) = 0.75. With both ends at 3 the
    // division would be by zero, so the result is fixed at 0 wherever the value lies.
    const Ternary cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {3, 3, 3, 0}, {3, 3, 100, 0},
    };
    for (const Ternary& c : cases)
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.out)
            << "InverseLerp(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(Mathf, MoveTowardsStepsByAtMostMaxDeltaAndNeverPasses) {
    // From 9 a step of 3 would reach 12, so it stops at the target, 10.
    const Ternary cases[] = {
        {0, 10, 3, 3},   {9, 10, 3, 10},  {0, -10, 3, -3}, {5, 5, 1, 5},
        {0, 10, -2, -2},  // a negative step moves away
        {0, 10, 0, 0},
    };
    for (const Ternary& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.out)
            << "MoveTowards(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(Mathf, RepeatWrapsIntoTheLengthForNegativeValuesToo) {
    struct Case {
        float t, length, out;
    };
    // The result counts up from the multiple of length at or below t: for -1 and length 3 that is
    // -3, which gives 2, where fmod would give -1.
    const Case cases[] = {
        {3, 2.5f, 0.5f}, {-1, 3, 2}, {-3, 3, 0}, {7.5f, 2.5f, 0}, {370, 360, 10}, {-10, 360, 350}, {0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.out, 1e-5f) << "Repeat(" << c.t << ", " << c.length << ")";

    // A tiny negative t rounds to exactly length; the range is half-open, so it must wrap to 0
    // (a wrapped index must never equal the count).
    for (float t : {-1e-6f, -1e-7f, -1e-30f}) {
        const float r = Mathf::Repeat(t, 360.0f);
        EXPECT_GE(r, 0.0f) << "Repeat(" << t << ", 360)";
        EXPECT_LT(r, 360.0f) << "Repeat(" << t << ", 360)";
    }
    // -1e-7 + 5 also rounds to 5 in float, and cast to an index that would be one past the last of
    // five.
    EXPECT_LT(static_cast<int>(Mathf::Repeat(-1e-7f, 5.0f)), 5);

    // Up and back down with a period of twice the length: for length 2, t = 3 is on the way back
    // at 1, and t = 5 is 1 again on the way up.
    const Case pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}};
    for (const Case& c : pingPong)
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.out, 1e-5f) << "PingPong(" << c.t << ", " << c.length << ")";
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float a, b, delta;
    };
    // Whole turns drop out, so 1080 to 90 is 90. A half turn is reported as +180 whichever sign
    // was asked for.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 540, 180}, {1080, 90, 90}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << "DeltaAngle(" << c.a << ", " << c.b << ")";

    // The result is not wrapped: 350 plus half of the 20 degree way is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // The step of 30 covers the 20 degrees left, so the target comes back as it was passed, 10 and
    // not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceAndATinyOneNearZero) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The allowed gap grows with the values: 0.5 passes at a million, while 1e-5 is too much at 1
    // and 1e-7 too much at 0.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {0.0f, 0.0f, true},   {0.0f, 1e-7f, false},
        {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false}, {0.1f + 0.2f, 0.3f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << "Approximately(" << c.a << ", " << c.b << ")";
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

// A critically damped spring from rest at 0 towards target: x(t) = target * (1 - (1 + wt) e^(-wt)),
// v(t) = target * w^2 t e^(-wt), with w = 2 / smoothTime.
float SpringPosition(float target, float smoothTime, float t) {
    const float w = 2.0f / smoothTime;
    // For target 10 and smoothTime 0.5, w is 4; at t = 0.5 this gives 10 * (1 - 3 * e^-2), about
    // 5.94.
    return target * (1.0f - (1.0f + w * t) * std::exp(-w * t));
}
float SpringVelocity(float target, float smoothTime, float t) {
    const float w = 2.0f / smoothTime;
    // The time derivative of SpringPosition, so the two must be changed together.
    return target * w * w * t * std::exp(-w * t);
}

TEST(MathfSmoothDamp, FollowsACriticallyDampedSpringWithoutOvershoot) {
    const float target = 10.0f, smoothTime = 0.5f, dt = 1.0f / 60.0f;
    float x = 0.0f, velocity = 0.0f;
    // 180 frames are 3 seconds, six times smoothTime; the exact curve is then within 0.001 of the
    // target.
    for (int frame = 1; frame <= 180; ++frame) {
        const float previous = x;
        // In this shorter overload the last argument is the time step; the longer one takes
        // maxSpeed before it.
        x = Mathf::SmoothDamp(x, target, velocity, smoothTime, dt);
        const float t = frame * dt;
        ASSERT_NEAR(x, SpringPosition(target, smoothTime, t), 0.02f) << "frame " << frame;
        ASSERT_NEAR(velocity, SpringVelocity(target, smoothTime, t), 0.05f) << "frame " << frame;
        ASSERT_GE(x, previous) << "frame " << frame;
        ASSERT_LE(x, target) << "frame " << frame;
    }
    EXPECT_NEAR(x, target, 0.01f);
}

TEST(MathfSmoothDamp, MatchesTheReferenceStepAndTheVelocityItKeeps) {
    // One 20 ms frame from rest with smoothTime 0.3: the reference algorithm's numbers.
    float velocity = 0.0f;
    const float x = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(x, 0.0795709f, 1e-5f);
    EXPECT_NEAR(velocity, 7.7807287f, 1e-4f);
}

TEST(MathfSmoothDamp, IsNearlyIndependentOfTheFrameRate) {
    auto runAt = [](float hz) {
        float x = 0.0f, velocity = 0.0f;
        // Rounded to whole frames: 18 at 30 Hz and 86 at 144 Hz, which is 0.597 s instead of 0.6.
        // The tolerance has to cover that gap too.
        const int frames = static_cast<int>(std::lround(0.6f * hz));
        for (int i = 0; i < frames; ++i) x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.4f, 1.0f / hz);
        return x;
    };
    EXPECT_NEAR(runAt(30.0f), runAt(144.0f), 0.05f);
}

TEST(MathfSmoothDamp, MaxSpeedCapsTheVelocity) {
    const float maxSpeed = 5.0f, dt = 1.0f / 60.0f;
    float x = 0.0f, velocity = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        const float previous = x;
        // Without the cap this spring would peak near 368 units a second. At 5 it covers at most
        // 15 units in the 3 seconds, so it never comes close enough to the target to slow down.
        x = Mathf::SmoothDamp(x, 100.0f, velocity, 0.2f, maxSpeed, dt);
        ASSERT_LE(velocity, maxSpeed * 1.001f) << "frame " << frame;
        ASSERT_LE(x - previous, maxSpeed * dt * 1.001f) << "frame " << frame;
    }
    // Held back by the limit, it cruises just under maxSpeed.
    EXPECT_GT(velocity, maxSpeed * 0.9f);
}

TEST(MathfSmoothDamp, LandsOnTheTargetInsteadOfPassingIt) {
    // 50 * 0.1 is 5 units, well past the target at 1. The velocity has to be cleared on landing,
    // or the next frame would carry on beyond it.
    float velocity = 50.0f;  // fast enough to fly past in one step
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    // The same towards a negative target, as the overshoot test depends on the direction of
    // travel.
    velocity = -50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, -1.0f, velocity, 1.0f, 0.1f), -1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, NoTimeMeansNoChange) {
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.5f, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 3.0f);
    velocity = 0.0f;
    // Already at the target with a zero step, a velocity worked out as distance over time would be
    // 0 / 0, which is NaN and would spoil later frames.
    const float atTarget = Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.5f, 0.0f);
    EXPECT_EQ(atTarget, 10.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathfSmoothDamp, AngleVersionTurnsTheShortWayRound) {
    float x = 350.0f, velocity = 0.0f;
    for (int i = 0; i < 600; ++i) {
        const float previous = x;
        x = Mathf::SmoothDampAngle(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(x, previous) << "step " << i;  // up through 360, not down through 180
    }
    // The angle is not wrapped on the way, so x ends near 370; DeltaAngle compares it with 10 on
    // the circle.
    EXPECT_NEAR(Mathf::DeltaAngle(x, 10.0f), 0.0f, 0.01f);
}

}  // namespace
}  // namespace eng
