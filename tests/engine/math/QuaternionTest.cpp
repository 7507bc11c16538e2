/*
 * Pins down the conventions of Quaternion: angles in degrees, forward along kForward, and Euler
 * angles that roll first, then pitch, then yaw. The early tests fix signs and order on known axes,
 * and the later ones lean on Euler and AngleAxis to state what they expect. Results are compared
 * as rotations or by the vectors they turn, because a quaternion and its negation are the same
 * rotation. Reading angles back is tested as a round trip, since several angle triples can
 * describe one rotation.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

using test::Near;
using test::NearDegrees;
using test::SameRotation;

// Yaw turns about kUp, pitch about kRight and roll about kForward.
const Vector3 kRight = Vector3::right(), kUp = Vector3::up(), kForward = Vector3::forward();

TEST(MathQuaternion, EulerRollsThenPitchesThenYaws) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Rows with one angle fix the sign of each turn, and rows with two fix the order. With {90,
    // 90, 0}, yaw first would leave up where it is and pitch would then end at forward, so the
    // expected right tells the two orders apart.
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},          // yaw turns forward to the right
        {{90, 0, 0}, kForward, Vector3::down()},  // positive pitch looks down
        {{0, 0, 90}, kRight, kUp},                // roll turns right to up
        {{90, 90, 0}, kUp, kRight},               // pitch before yaw: up -> forward -> right
        {{0, 90, 90}, kUp, kForward},             // roll before yaw: up -> left -> forward
        {{90, 0, 90}, kRight, kForward},          // roll before pitch: right -> up -> forward
        {{0, -90, 0}, kForward, Vector3::left()},
        {{0, 180, 0}, kRight, Vector3::left()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << testing::PrintToString(c.euler);
}

TEST(MathQuaternion, EulerEqualsTheProductOfItsThreeAxisTurns) {
    // The last entry goes beyond a full turn: 400 acts as 40 and -725 as -5.
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {80, -35, 210}, {400, 10, -725}};
    for (const Vector3& e : angles) {
        // The product applies right to left, so the roll about kForward comes first and the yaw
        // about kUp last.
        const Quaternion composed =
            Quaternion::AngleAxis(e.y, kUp) * Quaternion::AngleAxis(e.x, kRight) * Quaternion::AngleAxis(e.z, kForward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << testing::PrintToString(e);
    }
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Pitch reads back within a quarter turn of level, as 0 to 90 or 270 to 360, so a pitch of 100
    // has to come back as 80 with yaw and roll both turned by 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{10, 370, -20}, {10, 10, 340}},
        {{0, 720, 0}, {0, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch past vertical reads as a flipped yaw and roll
        {{90, 30, 0}, {90, 30, 0}},     // straight down: no roll is left
        {{-90, 45, 0}, {270, 45, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(NearDegrees(read, c.out, 0.02f)) << "Euler" << testing::PrintToString(c.in);
        for (int i = 0; i < 3; ++i) {
            // The range is checked apart from the values because 0 and 360 are the same angle. The
            // upper end is excluded: adding 360 to a tiny negative float can round to exactly 360,
            // which must read as 0.
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
    }
}

TEST(MathQuaternion, EulerAnglesRebuildTheSameRotation) {
    // Includes near-vertical pitches, where yaw and roll share an axis.
    for (float pitch = -180.0f; pitch <= 180.0f; pitch += 22.5f)
        for (float yaw = -170.0f; yaw <= 360.0f; yaw += 53.0f)
            for (float roll = -90.0f; roll <= 270.0f; roll += 71.0f) {
                // The pitch step of 22.5 is exact in a float, so the loop hits -90 and 90
                // precisely. The angles read back may differ from those put in, as 112.5 comes
                // back as 67.5 with yaw and roll flipped, so only the rebuilt rotation is
                // compared.
                const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f))
                    << "Euler(" << pitch << ", " << yaw << ", " << roll << ")";
            }
}

TEST(MathQuaternion, EulerAnglesStayExactNextToStraightUpAndDown) {
    // Here yaw and roll are nearly the same turn and the matrix entries that separate them are
    // tiny, so any float-level inconsistency would show as a wrong rotation.
    for (float vertical : {90.0f, -90.0f})
        for (float offset : {0.1f, 0.01f, 0.001f, 0.0003f, 0.0f, -0.001f, -0.01f})
            for (float yaw = -170.0f; yaw < 360.0f; yaw += 37.0f)
                for (float roll = -90.0f; roll <= 270.0f; roll += 41.0f) {
                    // The offsets fall on both sides of vertical. At a pitch of exactly 90 only
                    // yaw minus roll matters: Euler(90, 50, 20) is the same rotation as Euler(90,
                    // 30, 0). The tolerance is ten times tighter than in the previous test.
                    const Quaternion q = Quaternion::Euler(vertical + offset, yaw, roll);
                    ASSERT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.005f))
                        << "Euler(" << vertical + offset << ", " << yaw << ", " << roll << ")";
                }
}

TEST(MathQuaternion, AngleAxisTurnsAboutAnyAxisLength) {
    // The axis has length 5; it has to be brought to unit length, or the quaternion would stretch
    // the vector or turn it by the wrong angle.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(-90, kRight) * kForward, kUp));
    // A zero axis gives no direction to turn about, so the result is no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));

    float angle = 0.0f;
    Vector3 axis;
    // Both results come back through the reference arguments, and the axis returns at unit length
    // although it went in with length sqrt(2).
    Quaternion::AngleAxis(135, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 135.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
}

TEST(MathQuaternion, RotatingVectorsKeepsLengthAndComposesRightToLeft) {
    const Quaternion a = Quaternion::Euler(20, 50, -10), b = Quaternion::AngleAxis(70, {1, 2, 3});
    const Vector3 v(3, -1, 2);
    EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-4f);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // The pitch on the right acts first: up goes to forward, then the yaw takes forward to right.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, kUp) * Quaternion::AngleAxis(90, kRight) * kUp, kRight));
}

TEST(MathQuaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(33, -120, 75);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // Not unit length: still the inverse of the product.
    const Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
    // Doubling the components makes the squared length 4. Negating x, y and z alone would give w =
    // 4 here, so the inverse must also divide by the squared length.
    const Quaternion p = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(p.w, 1.0f, 1e-5f);
}

TEST(MathQuaternion, AngleIsTheShortestTurnBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // A turn of 270 counts as 360 - 270 = 90 the other way, and yaws of 10 and 350 are 20 apart.
    // For 0.01 degrees the cosine of the half angle rounds to 1 in a float, so an arccosine alone
    // would give 0 and miss the tolerance.
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::AngleAxis(30, {1, 1, 1}), 30},
        {Quaternion::identity(), Quaternion::AngleAxis(270, kUp), 90},
        {q, Quaternion(-q.x, -q.y, -q.z, -q.w), 0},  // the same rotation with the other sign
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20},
        {Quaternion::identity(), Quaternion::AngleAxis(180, kRight), 180},
        {Quaternion::identity(), Quaternion::AngleAxis(0.01f, kRight), 0.01f},  // tiny turns keep their digits
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f);
}

TEST(MathQuaternion, SlerpTurnsAtConstantSpeedAlongTheShorterArc) {
    const Quaternion from = Quaternion::Euler(0, 20, 0), to = Quaternion::Euler(0, 140, 0);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const Quaternion s = Quaternion::Slerp(from, to, t);
        // The ends are 140 - 20 = 120 degrees apart, so t = 0.25 must lie 30 from the start, at
        // yaw 50. Checking several values of t shows that the speed is even, which the end points
        // alone would not.
        EXPECT_NEAR(Quaternion::Angle(from, s), 120.0f * t, 1e-2f) << "t " << t;
        EXPECT_TRUE(SameRotation(s, Quaternion::Euler(0, 20 + 120 * t, 0))) << "t " << t;
    }
    // t is clamped.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 1.5f), to));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, -1.0f), from));
    // 10 -> 350 goes back through 0, not forward through 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                             Quaternion::identity()));
    // The same end rotation written with the other sign takes the same path.
    const Quaternion negTo(-to.x, -to.y, -to.z, -to.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negTo, 0.3f), Quaternion::Slerp(from, to, 0.3f)));
    // Nearly equal rotations do not divide by a vanishing sine.
    const Quaternion close = Quaternion::Euler(0, 20.001f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, close, 0.5f), Quaternion::Euler(0, 20.0005f, 0)));
}

TEST(MathQuaternion, LookRotationAimsForwardAndKeepsWorldUp) {
    struct Case {
        Vector3 forward;
        Quaternion expected;
    };
    // The directions need not be unit length. {0, -1, 1} drops as much as it advances, hence a
    // pitch of 45, and a zero direction gives the identity.
    const Case cases[] = {
        {kForward, Quaternion::identity()},
        {kRight, Quaternion::Euler(0, 90, 0)},
        {Vector3::back(), Quaternion::Euler(0, 180, 0)},
        {{0, -1, 1}, Quaternion::Euler(45, 0, 0)},
        {{-3, 0, 3}, Quaternion::Euler(0, -45, 0)},
        {kUp, Quaternion::Euler(-90, 0, 0)},  // up parallel to forward: the shortest turn
        {Vector3::down(), Quaternion::Euler(90, 0, 0)},
        {Vector3::zero(), Quaternion::identity()},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward), c.expected))
            << "LookRotation" << testing::PrintToString(c.forward);

    const Vector3 dir(2, 1, -3);
    const Quaternion look = Quaternion::LookRotation(dir);
    EXPECT_TRUE(Near(look * kForward, dir.normalized()));
    EXPECT_NEAR((look * kRight).y, 0.0f, 1e-5f);  // no roll: right stays level
    // An upside-down result would also keep right level, so the sign of up rules it out.
    EXPECT_GT((look * kUp).y, 0.0f);

    // The second argument picks where up points. kRight is already perpendicular to forward, so it
    // can be met exactly.
    const Quaternion rolled = Quaternion::LookRotation(kForward, kRight);
    EXPECT_TRUE(Near(rolled * kUp, kRight));
}

TEST(MathQuaternion, FromToAndRotateTowards) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(kForward, {1, 1, 0}) * kForward, Vector3(1, 1, 0).normalized()));
    // Opposite vectors have a zero cross product and so no single axis. Any perpendicular one will
    // do, which is why only the turned vector is checked and not the quaternion.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(kRight, Vector3::left()) * kRight, Vector3::left()));

    const Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
    // A step of 200 exceeds the 90 degrees left, so it stops on the target instead of turning past
    // it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
}

}  // namespace
}  // namespace eng
