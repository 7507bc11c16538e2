/*
 * Defines a float RGBA colour with its constants, blending and arithmetic, nearly all inline and
 * constexpr. The operators treat alpha like any other channel and clamp nothing, so a result may
 * leave 0..1 until it is converted to Color32. Equality goes through Vector4, which supplies the
 * tolerance.
 */
#pragma once

#include "engine/math/Vector4.h"

namespace eng {

// Color32.h includes this header, so including it back would form a cycle; a reference parameter
// needs only the declaration.
struct Color32;

// Linear RGBA colour, components nominally 0..1 (not clamped, so HDR values survive arithmetic).
// == is approximate like Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is opaque black, unlike clear() and a default Color32, whose alpha is 0.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Each byte divided by 255.
    explicit Color(const Color32& c);
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The warm yellow the game's colours were picked against, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, and the result exceeds 1 for HDR colours.
    float maxColorComponent() const;
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    // t clamped to [0, 1]; alpha is interpolated too.
    static Color Lerp(const Color& from, const Color& to, float t);
    // A t outside [0, 1] extrapolates: 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Any index other than 0, 1 or 2 selects alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    // Alpha is scaled as well, so halving an opaque colour leaves alpha at 0.5.
    constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
};

// Alpha adds up too: the sum of two opaque colours has alpha 2.
constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise (tinting).
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
constexpr bool operator==(const Color& x, const Color& y) { return x.ToVector4() == y.ToVector4(); }
// Negating == keeps both operators on the same tolerance.
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

} // namespace eng
