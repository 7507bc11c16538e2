#include "engine/anim/PathCurve.h"

#include <algorithm>

namespace eng {

PathCurve::PathCurve(std::vector<Vector3> points) : m_points(std::move(points)) {
    for (size_t i = 1; i < m_points.size(); ++i) {
        m_total += Vector3::Distance(m_points[i - 1], m_points[i]);
        m_until.push_back(m_total);
    }
}

PathCurve::Sample PathCurve::Evaluate(float t) const {
    if (m_points.empty()) return {};
    if (m_points.size() == 1 || m_total <= 0) return {m_points.front(), Vector3()};
    const float at = t * m_total;
    // The segment holding that length; before the start or past the end, the first or last one.
    size_t segment = static_cast<size_t>(std::lower_bound(m_until.begin(), m_until.end(), at) - m_until.begin());
    segment = std::min(segment, m_until.size() - 1);
    // Skip segments of no length, which have no direction.
    while (segment + 1 < m_until.size() && m_points[segment] == m_points[segment + 1]) ++segment;
    const Vector3& a = m_points[segment];
    const Vector3& b = m_points[segment + 1];
    const float start = segment == 0 ? 0 : m_until[segment - 1];
    const float span = m_until[segment] - start;
    const float local = span > 0 ? (at - start) / span : 1;
    return {Vector3::LerpUnclamped(a, b, local), (b - a).normalized()};
}

}  // namespace eng
