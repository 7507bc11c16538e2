/*
 * Builds the longer Vector4 operations from the header's inline operators, testing for a near-zero
 * length wherever it would become a divisor.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

namespace eng {

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqDist = diff.sqrMagnitude();
    // The zero test keeps equal points away from the division below. A negative maxDistanceDelta
    // skips the arrival test, so the step leads away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sq);
}

} // namespace eng
