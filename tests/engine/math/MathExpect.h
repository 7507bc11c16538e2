/*
 * Lets tests compare vectors, rotations and angles within a tolerance and prints the math types
 * legibly when they differ. The comparisons return an AssertionResult for EXPECT_TRUE or
 * ASSERT_TRUE, and its failure text goes through PrintToString, which picks up the PrintTo
 * overloads here.
 */
#pragma once
// Tolerant comparisons and readable printing for the math value types in test failures.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The int casts print numbers; a byte-sized channel would otherwise come out as a character.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace test {

inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    const float d = Vector3::Distance(actual, expected);
    // The tolerance bounds the straight-line distance, not each axis. A NaN distance fails this
    // test and so counts as a mismatch.
    if (d <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << d << " away from "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f) {
    const float d = Vector2::Distance(actual, expected);
    if (d <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << d << " away from "
                                       << testing::PrintToString(expected);
}

// Same rotation: q and -q count as equal.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float toleranceDegrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << angle << " degrees from "
                                       << testing::PrintToString(expected);
}

// Angles in degrees compared on the circle (359.9999 and 0 are neighbours).
inline testing::AssertionResult NearDegrees(const Vector3& actual, const Vector3& expected,
                                            float toleranceDegrees = 0.01f) {
    for (int i = 0; i < 3; ++i) {
        // remainder takes off the nearest multiple of 360, which leaves -180 to 180: 350 against
        // -10 differs by 360 and gives 0. Axes are compared one by one, so two different angle
        // triples for one rotation do not match.
        const float d = std::fabs(std::remainder(actual[i] - expected[i], 360.0f));
        if (d > toleranceDegrees)
            return testing::AssertionFailure() << "angles " << testing::PrintToString(actual) << " differ from "
                                               << testing::PrintToString(expected) << " on axis " << i;
    }
    return testing::AssertionSuccess();
}

}  // namespace test
}  // namespace eng
