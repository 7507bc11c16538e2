#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace eng {
namespace {

struct Stats {
    float min = 1.0f, max = 0.0f;
    double mean = 0, stddev = 0;
    int nearHalf = 0;  // within 0.01 of 0.5
};

Stats Measure(const std::vector<float>& values) {
    Stats s;
    for (float v : values) {
        s.min = std::min(s.min, v);
        s.max = std::max(s.max, v);
        s.mean += v;
        if (std::fabs(v - 0.5f) < 0.01f) ++s.nearHalf;
    }
    s.mean /= static_cast<double>(values.size());
    for (float v : values) s.stddev += (v - s.mean) * (v - s.mean);
    s.stddev = std::sqrt(s.stddev / static_cast<double>(values.size()));
    return s;
}

TEST(PerlinNoise, StaysInsideZeroToOneAndUsesMostOfIt) {
    std::vector<float> values;
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < 300; ++j) values.push_back(Mathf::PerlinNoise(-40.0f + i * 0.273f, -40.0f + j * 0.311f));
    Stats s = Measure(values);
    EXPECT_GE(s.min, 0.0f);
    EXPECT_LE(s.max, 1.0f);
    EXPECT_LT(s.min, 0.2f) << "the low end is reached";
    EXPECT_GT(s.max, 0.8f) << "the high end is reached";
    EXPECT_NEAR(s.mean, 0.5, 0.05) << "centred on one half";
}

// Gradient noise is 0.5 on its lattice; a grid path that samples whole-numbered cells must still
// see varied values, spread like those anywhere else, and not a plane of halves.
TEST(PerlinNoise, IntegerCoordinatesAreNotAllOneHalf) {
    struct Grid {
        const char* name;
        float scale;  // coordinates are cell / scale
        float originX, originY;
    };
    const Grid grids[] = {
        {"whole cells", 1.0f, 0.0f, 0.0f},
        {"whole cells far away", 1.0f, 10000.0f, -7000.0f},
        {"whole cells, negative", 1.0f, -300.0f, -300.0f},
        {"half cells", 2.0f, 0.0f, 0.0f},
    };
    for (const Grid& g : grids) {
        std::vector<float> values;
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y)
                values.push_back(Mathf::PerlinNoise(g.originX + x / g.scale, g.originY + y / g.scale));
        Stats s = Measure(values);
        EXPECT_GT(s.stddev, 0.08) << g.name;
        EXPECT_LT(s.nearHalf, static_cast<int>(values.size() / 10)) << g.name;
        EXPECT_LT(s.min, 0.35f) << g.name;
        EXPECT_GT(s.max, 0.65f) << g.name;
    }
}

TEST(PerlinNoise, IsRepeatableAndRepeatsEvery256Cells) {
    const float points[][2] = {{0, 0}, {3.7f, -1.2f}, {100.25f, 7.5f}, {-55.5f, 12.125f}, {0.001f, 255.999f}};
    for (const auto& p : points) {
        float first = Mathf::PerlinNoise(p[0], p[1]);
        EXPECT_EQ(Mathf::PerlinNoise(p[0], p[1]), first) << p[0] << ", " << p[1];
        EXPECT_NEAR(Mathf::PerlinNoise(p[0] + 256.0f, p[1] - 512.0f), first, 1e-4f) << p[0] << ", " << p[1];
    }
}

// Smooth: a tiny step changes the value by a proportionally tiny amount everywhere, including
// across the cell borders, where a wrong hash or gradient would make it jump.
TEST(PerlinNoise, IsContinuousInsideCellsAndAcrossTheirBorders) {
    const float h = 1e-3f;
    const float slopeLimit = 3.0f;  // well above the steepest slope of the noise
    float steepest = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = -20.0f + i * 0.0193f;
        float y = 5.0f + i * 0.0071f;
        steepest = std::max(steepest, std::fabs(Mathf::PerlinNoise(x + h, y) - Mathf::PerlinNoise(x, y)) / h);
        steepest = std::max(steepest, std::fabs(Mathf::PerlinNoise(x, y + h) - Mathf::PerlinNoise(x, y)) / h);
    }
    EXPECT_LT(steepest, slopeLimit);
    for (int cell = -5; cell <= 5; ++cell) {
        float border = static_cast<float>(cell - Mathf::kPerlinOffsetX);  // where the lattice line lies
        float before = Mathf::PerlinNoise(border - 1e-3f, 2.3f);
        float after = Mathf::PerlinNoise(border + 1e-3f, 2.3f);
        EXPECT_NEAR(before, after, 2e-3f * slopeLimit) << "border before cell " << cell;
    }
}

TEST(PerlinNoise, NonFiniteInputGivesOneHalf) {
    EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), 1.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.0f, INFINITY), 0.5f);
}

}  // namespace
}  // namespace eng
