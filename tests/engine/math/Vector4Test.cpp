/*
 * Checks four-component vector arithmetic against results worked out by hand. Comparisons go
 * through one distance-based helper, with zero tolerance where the answer has to be exactly the
 * zero vector.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

// The tolerance limits the distance between the vectors, not each component. A NaN distance fails
// too, because the comparison is then false.
testing::AssertionResult Near4(const Vector4& a, const Vector4& b, float tolerance = 1e-5f) {
    if (Vector4::Distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                       << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

TEST(MathVector4, NormalizedLerpMoveTowardsAndProject) {
    EXPECT_TRUE(Near4(Vector4(0, 0, 3, 4).normalized(), {0, 0, 0.6f, 0.8f}));
    // The length is about 1.4e-6, short enough to be treated as zero instead of being scaled up to
    // a unit vector.
    EXPECT_TRUE(Near4(Vector4(1e-6f, 0, 0, 1e-6f).normalized(), Vector4::zero(), 0));
    EXPECT_TRUE(Near4(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), {1, 2, 3, 4}));
    EXPECT_TRUE(Near4(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 5.0f), {2, 4, 6, 8}));
    EXPECT_TRUE(Near4(Vector4::MoveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 4), {0, 0, 0, 4}));
    EXPECT_TRUE(Near4(Vector4::MoveTowards({0, 0, 0, 9}, {0, 0, 0, 10}, 4), {0, 0, 0, 10}));
    // Dot product 8 over squared length 4 gives 2, and 2 times (0, 0, 0, 2) puts 4 in w.
    EXPECT_TRUE(Near4(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), {0, 0, 0, 4}));
    EXPECT_TRUE(Near4(Vector4::Project({1, 2, 3, 4}, Vector4::zero()), Vector4::zero(), 0));
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
    // A point is w = 1, a direction w = 0; xyz drops it again.
    EXPECT_TRUE(test::Near(Vector4(Vector3(1, 2, 3), 1.0f).xyz(), {1, 2, 3}));
}

}  // namespace
}  // namespace eng
