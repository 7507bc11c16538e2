#pragma once
// A polyline walked at an even speed: Evaluate(t) gives the point a fraction t of the whole
// length along it (t outside 0..1 goes on along the first or last segment, as an overshooting
// ease asks) and the direction of the segment there.
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

class PathCurve {
public:
    PathCurve() = default;
    explicit PathCurve(std::vector<Vector3> points);

    struct Sample {
        Vector3 position;
        Vector3 direction;  // unit; zero on a path without length
    };
    Sample Evaluate(float t) const;
    float length() const { return m_total; }
    const std::vector<Vector3>& points() const { return m_points; }

private:
    std::vector<Vector3> m_points;
    std::vector<float> m_until;  // length from the start to the end of each segment
    float m_total = 0;
};

}  // namespace eng
