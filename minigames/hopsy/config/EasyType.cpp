/*
 * Easing curves as pure functions of progress t, with MatchedLerpType picking one by enum value.
 * The polynomial curves run from 0 at t = 0 to 1 at t = 1. No function clamps t, so keeping it in
 * range is the caller's part.
 */
#include "minigames/hopsy/config/EasyType.h"

#include <cmath>

namespace Tidewell {
namespace {

// The sine is taken in double precision, the rest of each formula in single precision.
double Sine(float x) { return std::sin(static_cast<double>(x)); }

}  // namespace

float EasyType::Liner(float t) { return t; }
float EasyType::EaseInQuad(float t) { return t * t; }
float EasyType::EaseOutQuad(float t) { return t * (2.0f - t); }
// Both halves give 0.5 at t = 0.5, so the curve has no jump where the formula changes.
float EasyType::EaseInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t; }
float EasyType::EaseInCubic(float t) { return t * t * t; }
float EasyType::EaseOutCubic(float t) {
    float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float EasyType::EaseInOutCubic(float t) {
    // The second half mirrors the first: 0.25 gives 0.0625, and 0.75 gives 0.9375.
    return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
}
float EasyType::EaseInQuart(float t) { return t * t * t * t; }
float EasyType::EaseOutQuart(float t) {
    float u = t - 1.0f;
    // u runs from -1 to 0 and an even power loses its sign, hence the subtraction; the cubic and
    // quintic versions add instead. At t = 0.5 this is 1 - 0.0625 = 0.9375.
    return 1.0f - u * u * u * u;
}
float EasyType::EaseInOutQuart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}
float EasyType::EaseInQuint(float t) { return t * t * t * t * t; }
float EasyType::EaseOutQuint(float t) {
    float u = t - 1.0f;
    return 1.0f + u * u * u * u * u;
}
float EasyType::EaseInOutQuint(float t) {
    // The factor 16 brings the fifth power, 1/32 at the midpoint, to 0.5, where the second half
    // takes over.
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    float u = t - 1.0f;
    return 1.0f + 16.0f * u * u * u * u * u;
}
float EasyType::EaseInElastic(float t) {
    // Swings past the end value: t = 0.2 gives about 1.15, so a caller's interpolation must
    // tolerate results above 1.
    return static_cast<float>((0.04f - 0.04f / t) * Sine(25.0f * t) + 1.0);
}
float EasyType::EaseOutElastic(float t) {
    // Swings below the start value instead: t = 0.8 gives about -0.15.
    return static_cast<float>((0.04f * t / (t - 1.0f)) * Sine(25.0f * (t - 1.0f)));
}
float EasyType::EaseInOutElastic(float t) {
    float u = t - 0.5f;
    // u is progress measured from the midpoint; this half swings around 0, the other around 1.
    if (u < 0.0f) return static_cast<float>((0.02f + 0.01f / u) * Sine(50.0f * u));
    return static_cast<float>((0.02f - 0.01f / u) * Sine(50.0f * u) + 1.0);
}

float EasyType::MatchedLerpType(LerpType lerpType, float t) {
    switch (lerpType) {
        case LerpType::EaseInQuad: return EaseInQuad(t);
        case LerpType::EaseOutQuad: return EaseOutQuad(t);
        case LerpType::EaseInOutQuad: return EaseInOutQuad(t);
        case LerpType::EaseInCubic: return EaseInCubic(t);
        case LerpType::EaseOutCubic: return EaseOutCubic(t);
        case LerpType::EaseInOutCubic: return EaseInOutCubic(t);
        case LerpType::EaseInQuart: return EaseInQuart(t);
        case LerpType::EaseOutQuart: return EaseOutQuart(t);
        case LerpType::EaseInOutQuart: return EaseInOutQuart(t);
        case LerpType::EaseInQuint: return EaseInQuint(t);
        case LerpType::EaseOutQuint: return EaseOutQuint(t);
        case LerpType::EaseInOutQuint: return EaseInOutQuint(t);
        case LerpType::EaseInElastic: return EaseInElastic(t);
        case LerpType::EaseOutElastic: return EaseOutElastic(t);
        case LerpType::EaseInOutElastic: return EaseInOutElastic(t);
        // A type without a case above gets t back unchanged, the same result as Liner.
        default: return t;
    }
}

}  // namespace Tidewell
