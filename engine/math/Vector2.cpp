/*
 * Stepping, angle, clamping, reflection and damping maths for 2D vectors. The simpler entry points
 * forward to a more general one: Lerp clamps t for LerpUnclamped, and SignedAngle puts a sign on
 * the result of Angle. Smoothing keeps no state here; the caller's currentVelocity goes by
 * reference to the same helper that Vector3 uses.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorSmoothDamp.h"
#include "engine/math/Vector3.h"

namespace eng {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqDist = diff.sqrMagnitude();
    // The zero test keeps the division below from becoming 0 / 0. Squaring would hide a negative
    // delta, so its sign is checked first; such a delta steps away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    if (from.magnitude() * to.magnitude() < 1e-15f) return 0.0f;
    // atan2 stays accurate for nearly parallel vectors, where acos(dot) loses digits.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    // The root is taken only when v is too long: (3, 4) with limit 2.5 gives (1.5, 2).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Needs a unit inNormal: (1, -1) off (0, 1) gives (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::VectorSmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

} // namespace eng
