/*
 * Checks the float colour and the byte colour, and the conversions between them, against worked
 * values. The two round differently: conversion to bytes takes halves to the even neighbour, while
 * the byte blend truncates.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "tests/engine/math/MathExpect.h"

namespace eng {
namespace {

TEST(MathColor, LerpIsClampedAndBlendsAlphaToo) {
    const Color from(0, 0.2f, 1, 0), to(1, 0.6f, 0, 1);
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {{0, from}, {1, to}, {0.5f, {0.5f, 0.4f, 0.5f, 0.5f}}, {-1, from}, {2, to}};
    for (const Case& c : cases) EXPECT_EQ(Color::Lerp(from, to, c.t), c.expected) << "t " << c.t;
    // Each channel is from + (to - from) * 2, so green is 0.2 + 0.8 = 1 and blue 1 - 2 = -1;
    // nothing is clamped.
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2), Color(2, 1.0f, -1, 2));
}

TEST(MathColor, NamedColoursAndBrightness) {
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::yellow(), Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
    EXPECT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    EXPECT_EQ(Color(0.5f, 1, 2, 1) * Color(2, 0.5f, 0.25f, 1), Color(1, 0.5f, 0.5f, 1));
}

TEST(MathColor32, EveryByteSurvivesTheTripThroughColor) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        // Channels differ so that a swap would show: v = 10 gives 10, 245, 10, 5.
        const Color32 original(b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2));
        ASSERT_EQ(Color32(Color(original)), original) << "byte " << v;
    }
    const Color c(Color32(255, 0, 51, 255));
    EXPECT_EQ(c, Color(1, 0, 0.2f, 1));
}

TEST(MathColor32, FromColorClampsAndRoundsHalvesToEven) {
    EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.25f, 1)), Color32(128, 255, 0, 255));  // 127.5 -> 128
    // 25.5 goes up to 26 and 229.5 to 230, both even.
    EXPECT_EQ(Color32(Color(0.1f, 0.9f, 0.0f, 0.0f)), Color32(26, 230, 0, 0));
    // Red is the lowest byte and alpha the highest.
    EXPECT_EQ(Color32(1, 2, 3, 4).ToRGBA(), 0x04030201u);
}

TEST(MathColor32, LerpTruncatesAndClampsT) {
    const Color32 black(0, 0, 0, 0), white(255, 255, 255, 255);
    EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 127));  // 127.5 truncates
    EXPECT_EQ(Color32::Lerp(black, white, 2.0f), white);
    EXPECT_EQ(Color32::Lerp(white, black, -1.0f), white);
    // 100 + 2 * 155 = 410 stops at 255; the next line's 100 - 200 = -100 stops at 0.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), white, 2.0f), white);  // clamped to a byte
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 100, 100, 100), black, 2.0f), black);
}

}  // namespace
}  // namespace eng
