#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace eng {

// Scalar helpers with the conventions the game's rules were written against: angles in degrees,
// Round to the even neighbour on halves, Sign(0) == 1, Lerp clamped unless it says Unclamped.
// Nothing here reads a clock: functions that step over time take deltaTime explicitly.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the game's rules expect from "Epsilon".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // Zero counts as positive.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps by at most maxDelta and never passes target; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    // Like MoveTowards but takes the short way round 360 degrees.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // Hermite ease between from and to (t clamped).
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target. currentVelocity is the state the caller keeps
    // between calls. It never overshoots target; a deltaTime <= 0 leaves everything as it was.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // Same without a speed limit (the fifth argument is deltaTime, not maxSpeed).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // Wraps t into [0, length); works for negative t.
    static float Repeat(float t, float length);
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length);
    // Equal within a relative tolerance, or a tiny absolute one near zero.
    static bool Approximately(float a, float b);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Zero and negative numbers are not powers of two.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

    // Classic 2D gradient noise, deterministic, smooth, in [0, 1]. Gradient noise is exactly 0.5 on
    // its lattice points, and callers sample whole-numbered grid cells, so the input is shifted by
    // a fixed fraction (kPerlinOffsetX, kPerlinOffsetY) before it meets the lattice: integer
    // coordinates land inside their cells and give varied values. The lattice repeats every 256.
    static constexpr double kPerlinOffsetX = 0.41421356;  // sqrt(2) - 1
    static constexpr double kPerlinOffsetY = 0.73205081;  // sqrt(3) - 1
    static float PerlinNoise(float x, float y);
};

} // namespace eng
