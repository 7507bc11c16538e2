/*
 * Checks the easing curves at points worked out by hand, going through the lookup that picks a
 * curve from a LerpType. A second test covers the ends of types 1 to 12 and then scans one elastic
 * curve for values above 1. The functions keep no state between calls here, so the cases can be
 * reordered or extended freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "minigames/hopsy/config/EasyType.h"

namespace Tidewell {
namespace {

// The in-out curves are sampled on both sides of 0.5 because each half has its own formula: for
// the quadratic, 2 * 0.25 * 0.25 = 0.125 and 1 - 2 * 0.25 * 0.25 = 0.875.
TEST(EasyTypeTest, EachEasingGivesItsFormulaThroughMatchedLerpType) {
    struct Case {
        LerpType type;
        float t;
        float expected;
    } cases[] = {
        {LerpType::Liner, 0.3f, 0.3f},
        {LerpType::EaseInQuad, 0.5f, 0.25f},
        {LerpType::EaseOutQuad, 0.5f, 0.75f},
        {LerpType::EaseInOutQuad, 0.25f, 0.125f},
        {LerpType::EaseInOutQuad, 0.75f, 0.875f},
        {LerpType::EaseInCubic, 0.5f, 0.125f},
        {LerpType::EaseOutCubic, 0.5f, 7.0f / 8.0f},
        {LerpType::EaseInOutCubic, 0.25f, 1.0f / 16.0f},
        {LerpType::EaseInOutCubic, 0.75f, 15.0f / 16.0f},
        {LerpType::EaseInQuart, 0.5f, 1.0f / 16.0f},
        {LerpType::EaseOutQuart, 0.5f, 15.0f / 16.0f},
        {LerpType::EaseInOutQuart, 0.25f, 1.0f / 32.0f},
        {LerpType::EaseInOutQuart, 0.75f, 31.0f / 32.0f},
        {LerpType::EaseInQuint, 0.5f, 1.0f / 32.0f},
        {LerpType::EaseOutQuint, 0.5f, 31.0f / 32.0f},
        {LerpType::EaseInOutQuint, 0.25f, 1.0f / 64.0f},
        {LerpType::EaseInOutQuint, 0.75f, 63.0f / 64.0f},
        {LerpType::EaseInElastic, 0.5f, static_cast<float>(-0.04 * std::sin(12.5) + 1.0)},
        {LerpType::EaseInElastic, 1.0f, 1.0f},
        {LerpType::EaseOutElastic, 0.5f, static_cast<float>(-0.04 * std::sin(-12.5))},
        {LerpType::EaseOutElastic, 0.0f, 0.0f},
        {LerpType::EaseInOutElastic, 0.25f, static_cast<float>(-0.02 * std::sin(-12.5))},
        {LerpType::EaseInOutElastic, 0.75f, static_cast<float>(-0.02 * std::sin(12.5) + 1.0)},
        {static_cast<LerpType>(16), 0.42f, 0.42f},
        {static_cast<LerpType>(-1), 0.42f, 0.42f},
    };
    // The casts of 16 and -1 match no curve and must return t unchanged, 0.42 here, just as Liner
    // does.
    for (const Case& c : cases)
        EXPECT_NEAR(EasyType::MatchedLerpType(c.type, c.t), c.expected, 1e-6f)
            << "type " << static_cast<int>(c.type) << " at t " << c.t;
}

TEST(EasyTypeTest, EveryEasingRunsFromZeroToOneAndTheElasticOnesOvershoot) {
    for (int type = 1; type <= 12; ++type) {
        EXPECT_NEAR(EasyType::MatchedLerpType(static_cast<LerpType>(type), 0.0f), 0.0f, 1e-6f) << type;
        EXPECT_NEAR(EasyType::MatchedLerpType(static_cast<LerpType>(type), 1.0f), 1.0f, 1e-6f) << type;
    }
    // Checking the ends alone would miss the overshoot. At t = 0.5 the curve already gives -0.04 *
    // sin(12.5) + 1, about 1.0027.
    float highest = 0;
    for (float t = 0.01f; t < 1.0f; t += 0.01f) highest = std::max(highest, EasyType::EaseInElastic(t));
    EXPECT_GT(highest, 1.0f) << "callers clamp the factor before interpolating";
}

}  // namespace
}  // namespace Tidewell
