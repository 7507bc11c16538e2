#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace eng {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

// A direction drawn with a uniform height z and a uniform angle is uniform on the sphere
// (Archimedes); a radius of cbrt(u) then fills the ball evenly. Each draw takes a fixed
// number of values, unlike rejection sampling, so a seeded sequence stays easy to reason about.
Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = kTwoPi * value();
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    float radius = std::cbrt(value());
    return direction * radius;
}

Vector2 Random::insideUnitCircle() {
    float angle = kTwoPi * value();
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Shoemake's method: three uniform values give a uniformly distributed unit quaternion.
Quaternion Random::rotation() {
    float u1 = value(), u2 = kTwoPi * value(), u3 = kTwoPi * value();
    float a = std::sqrt(std::max(0.0f, 1.0f - u1)), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

}  // namespace eng
