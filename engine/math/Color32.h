#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace eng {

// 8-bit RGBA colour, the form pixels and packed vertex colours take.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to [0, 1], times 255, rounded to nearest (halves to even).
    explicit Color32(const Color& c);

    Color ToColor() const { return Color(*this); }
    // Packed as 0xAABBGGRR, i.e. bytes r, g, b, a in memory order on little-endian machines.
    constexpr std::uint32_t ToRGBA() const {
        return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(a) << 24);
    }
    // t clamped to [0, 1]; results truncate toward zero.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t);
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

} // namespace eng
