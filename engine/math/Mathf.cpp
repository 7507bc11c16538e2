/*
 * Implements the scalar helpers that are too long for the header: rounding, stepping, angles,
 * damping and noise. The angle functions reduce to the plain ones by way of DeltaAngle, which
 * itself rests on Repeat for wrapping. No state is kept here; SmoothDamp's velocity lives with the
 * caller and must be passed back on the next call.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

namespace eng {

float Mathf::Round(float f) {
    // std::round takes halves away from zero; an exact half goes to the even neighbour instead.
    if (std::fabs(f - std::trunc(f)) == 0.5f) {
        // Rounding half the value and doubling it can only give an even number: 2.5 goes 1.25, 1,
        // 2 and 3.5 goes 1.75, 2, 4.
        return 2.0f * std::round(f * 0.5f);
    }
    return std::round(f);
}

// The rounded value must fit in an int, or the cast is undefined.
int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

namespace {
template <typename T>
T ListMin(std::initializer_list<T> values) {
    if (values.size() == 0) return T(0);
    // Seeding from the first element, not 0, keeps the minimum of {3, 5} at 3.
    T best = *values.begin();
    for (T v : values) best = v < best ? v : best;
    return best;
}
template <typename T>
T ListMax(std::initializer_list<T> values) {
    if (values.size() == 0) return T(0);
    T best = *values.begin();
    for (T v : values) best = v > best ? v : best;
    return best;
}
} // namespace

float Mathf::Min(std::initializer_list<float> values) { return ListMin(values); }
int Mathf::Min(std::initializer_list<int> values) { return ListMin(values); }
float Mathf::Max(std::initializer_list<float> values) { return ListMax(values); }
int Mathf::Max(std::initializer_list<int> values) { return ListMax(values); }

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids 0 / 0. A reversed range still works: a = 10, b = 0, value = 7.5 gives 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on target stops the value from jittering around it. A negative maxDelta
    // never passes this test, so the step below moves away.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target as given, so the result can jump a full turn: 350 towards 10 with maxDelta 30
    // gives 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta makes the plain step go the short way: 350 towards 10 by 5 gives
    // 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The slope is zero at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // No time passed: nothing moves (and the overshoot fix below would divide by zero).
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate stand-in for exp(-x) over the range a frame step produces.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    // Limits speed by capping the distance the spring feels. The target is then moved to match, so
    // originalTo keeps the real one for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // Closed-form step of a critically damped spring, which stays stable for a long deltaTime
    // where simple integration could blow up.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never step past the real target: land on it and stop.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    // floor, unlike fmod, brings negative input into range: -30 with length 360 gives 330.
    const float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // A tiny negative t rounds up to exactly length; the range is half-open, so that is 0.
    return wrapped == length && length > 0.0f ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The absolute part keeps the strict < true for two zeros, where the relative part is 0.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

namespace {

// Ken Perlin's reference permutation of 0..255.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask folds sums past the table's end, such as a hash plus yi + 1, back into 0..255.
int Perm(int i) { return kPermutation[i & 255]; }

// First and second derivatives vanish at 0 and 1, so neighbouring cells join without creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Eight gradients: the four diagonals and the four axes.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

// The lattice repeats every 256 cells; reduce in double so huge coordinates never overflow an int.
int LatticeCell(double floored) { return static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)); }

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    // Double keeps the fractional shift, which float addition would lose at large coordinates.
    const double sx = static_cast<double>(x) + kPerlinOffsetX;
    const double sy = static_cast<double>(y) + kPerlinOffsetY;
    const double fx = std::floor(sx);
    const double fy = std::floor(sy);
    const int xi = LatticeCell(fx);
    const int yi = LatticeCell(fy);
    const float xf = static_cast<float>(sx - fx);
    const float yf = static_cast<float>(sy - fy);
    const float u = Fade(xf);
    const float v = Fade(yf);

    // Hashes the cell's four corners, x first and then y. Neighbouring cells get the same hash for
    // a shared corner, which keeps the noise continuous.
    const int aa = Perm(Perm(xi) + yi);
    const int ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi);
    const int bb = Perm(Perm(xi + 1) + yi + 1);

    // Each gradient takes the offset from its own corner, hence the - 1.0f on the far sides.
    const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    const float n = LerpUnclamped(x1, x2, v);
    // Maps -1..1 onto 0..1, so n = 0 gives 0.5.
    return Clamp01((n + 1.0f) * 0.5f);
}

} // namespace eng
