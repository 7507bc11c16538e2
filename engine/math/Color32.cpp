/*
 * Converts float colours to bytes by rounding, and blends byte colours channel by channel with
 * truncation.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace eng {

namespace {

// 0.5 becomes 127.5 and rounds to 128, while LerpByte truncates the same value to 127.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.0f)); }

// b - a is an int, so falling blends work: 200 to 100 at 0.25 gives 175.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Unclamped t can leave 0..255; clamp so the cast stays defined.
    return static_cast<std::uint8_t>(Mathf::Clamp(a + (b - a) * t, 0.0f, 255.0f));
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t) {
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

} // namespace eng
