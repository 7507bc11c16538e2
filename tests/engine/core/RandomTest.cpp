#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace eng {
namespace {

constexpr int kDraws = 20000;

TEST(Random, TheSameSeedGivesTheSameSequenceOfEveryKindOfDraw) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::value());
            Vector3 s = Random::insideUnitSphere();
            Vector2 c = Random::insideUnitCircle();
            Quaternion q = Random::rotation();
            out.insert(out.end(), {s.x, s.y, s.z, c.x, c.y, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    Random::InitState(42);
    std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

// Uniform inside a ball of radius 1 in d dimensions: a fraction r^d of the points lies within r.
TEST(Random, PointsInsideTheUnitSphereAndCircleFillThemEvenly) {
    struct Case {
        const char* name;
        std::function<float(Vector3&)> draw;  // returns the length, fills the mean accumulator
        int dimensions;
    };
    const Case cases[] = {
        {"sphere", [](Vector3& sum) { Vector3 v = Random::insideUnitSphere(); sum += v; return v.magnitude(); }, 3},
        {"circle", [](Vector3& sum) { Vector2 v = Random::insideUnitCircle(); sum += Vector3(v.x, v.y, 0); return v.magnitude(); }, 2},
    };
    Random::InitState(7);
    for (const Case& c : cases) {
        Vector3 sum;
        int inner = 0;
        float longest = 0;
        for (int i = 0; i < kDraws; ++i) {
            float length = c.draw(sum);
            longest = std::max(longest, length);
            if (length < 0.5f) ++inner;
        }
        EXPECT_LE(longest, 1.0f + 1e-6f) << c.name;
        EXPECT_GT(longest, 0.99f) << c.name << " reaches the rim";
        EXPECT_NEAR(static_cast<double>(inner) / kDraws, std::pow(0.5, c.dimensions), 0.015) << c.name;
        EXPECT_LT((sum / static_cast<float>(kDraws)).magnitude(), 0.02f) << c.name << " has no preferred side";
    }
}

TEST(Random, OnUnitSphereGivesUnitDirectionsWithNoPreferredSide) {
    Random::InitState(9);
    Vector3 sum;
    int upperCap = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 v = Random::onUnitSphere();
        ASSERT_NEAR(v.magnitude(), 1.0f, 1e-5f);
        sum += v;
        if (v.y > 0.5f) ++upperCap;  // a cap holding a quarter of the sphere's area
    }
    EXPECT_LT((sum / static_cast<float>(kDraws)).magnitude(), 0.02f);
    EXPECT_NEAR(static_cast<double>(upperCap) / kDraws, 0.25, 0.015);
}

// A uniform rotation turns any fixed direction into a uniform direction, and its angle follows
// the known density (the angle is below 90 degrees for 1/2 - 1/pi of the rotations).
TEST(Random, RotationsAreUnitLengthAndSpreadOverEveryOrientation) {
    Random::InitState(11);
    Vector3 sum;
    int small = 0;
    for (int i = 0; i < kDraws; ++i) {
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        sum += q * Vector3::forward();
        if (Quaternion::Angle(Quaternion::identity(), q) < 90.0f) ++small;
    }
    EXPECT_LT((sum / static_cast<float>(kDraws)).magnitude(), 0.02f);
    EXPECT_NEAR(static_cast<double>(small) / kDraws, 0.5 - 1.0 / std::numbers::pi, 0.015);
}

}  // namespace
}  // namespace eng
