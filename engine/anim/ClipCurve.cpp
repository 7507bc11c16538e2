/*
 * Gives the value of a curve at a time by finding the two keys around it and blending them as the
 * property demands.
 */
#include "engine/anim/ClipCurve.h"

#include <algorithm>

namespace eng {

Vector4 ClipCurve::Sample(float time) const {
    if (times.empty()) return {};
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    // upper_bound finds the first key later than time; the end checks above keep both hi and lo in
    // range.
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    const Vector4& a = values[lo];
    const Vector4& b = values[hi];
    if (property == CurveProperty::Active) return a;
    float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 1.0f;
    if (property == CurveProperty::LocalRotation) {
        Quaternion q = Quaternion::Slerp(AsRotation(a), AsRotation(b), t);
        return {q.x, q.y, q.z, q.w};
    }
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace eng
