/*
 * Checks Rect as a corner plus a size, where the low edges belong to the rectangle and the high
 * edges do not. Negative sizes count as empty unless the caller passes true to Contains or
 * Overlaps.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

TEST(MathRect, ContainsIsHalfOpen) {
    const Rect r(10, 20, 30, 40);  // [10, 40) x [20, 60)
    struct Case {
        Vector2 point;
        bool inside;
    };
    // With the high edges left out, rectangles laid side by side never both claim a border point:
    // {40, 30} would belong to the neighbour on the right.
    const Case cases[] = {
        {{10, 20}, true},  {{25, 40}, true},  {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false}, {{-5, -5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << testing::PrintToString(c.point);
}

TEST(MathRect, NegativeSizesContainNothingUnlessAllowed) {
    // Read as it stands, x would have to be at least 10 and below 6, which no point meets.
    // Normalized moves the corner to 10 - 4 = 6 and makes the size positive.
    const Rect inverted(10, 10, -4, -4);  // spans 6..10 both ways
    EXPECT_FALSE(inverted.Contains({8, 8}));
    EXPECT_TRUE(inverted.Contains({8, 8}, true));
    EXPECT_EQ(inverted.Normalized(), Rect(6, 6, 4, 4));
    EXPECT_FALSE(inverted.Overlaps(Rect(7, 7, 1, 1)));
    EXPECT_TRUE(inverted.Overlaps(Rect(7, 7, 1, 1), true));
}

TEST(MathRect, OverlapsNeedsSharedInteriorNotJustAnEdge) {
    const Rect a(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true},   {{2, 2, 1, 1}, true},  {{-5, -5, 20, 20}, true}, {{10, 0, 5, 5}, false},
        {{0, 10, 5, 5}, false},   {{-5, 0, 5, 5}, false}, {{20, 20, 1, 1}, false},  {{9.9f, 9.9f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        // Overlap must not depend on which rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(a), c.overlaps) << "reversed " << c.other.x << "," << c.other.y;
    }
}

TEST(MathRect, EdgesMoveIndependently) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_TRUE(test::Near(r.center(), {3, 5}));
    // The opposite edge stays put, so the width grows from 4 to 5. The steps below build on this
    // same rectangle, so their order matters.
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.SetYMax(10);
    EXPECT_EQ(r.yMin(), 2.0f);
    // The size is now 5 by 8 and is kept, so the corner goes to minus half of each.
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
}

}  // namespace
}  // namespace eng
