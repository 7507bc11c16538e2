/*
 * 3D vector stepping, angles, projection, reflection and damping, built on the inline dot, cross
 * and length functions. Near-zero inputs are caught before the divisions in normalising and
 * projecting, each with its own fallback result. Damping is handed to a shared helper along with
 * the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorSmoothDamp.h"

namespace eng {

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 diff = target - current;
    const float sqDist = diff.sqrMagnitude();
    // Returning target itself, not a computed point, makes arrival exact, so repeated steps settle
    // there.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // The guard is on the product of the lengths, so two vectors of length 1e-8 also count as
    // zero.
    if (from.magnitude() * to.magnitude() < 1e-15f) return 0.0f;
    // atan2 stays accurate for nearly parallel vectors, where acos(dot) loses digits.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product's side relative to axis gives the sign; swapping from and to, or negating
    // axis, flips it.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < 1e-15f) return zero();
    // Dividing by the squared length allows an onNormal of other than unit length: (3, 4, 0) on
    // (2, 0, 0) gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sq = Dot(planeNormal, planeNormal);
    // Keep this threshold equal to the one in Project, so that the two results still add up to v
    // when the normal is nearly zero.
    if (sq < 1e-15f) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sq);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Unlike the projections, this does not divide by the squared length, so inNormal must be unit
    // length; one twice as long would subtract four times as much.
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Keep one currentVelocity per smoothed value and pass it back on the next call.
    return detail::VectorSmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

} // namespace eng
