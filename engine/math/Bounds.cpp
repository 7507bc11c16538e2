/*
 * Grows, tests and transforms an axis-aligned box. Growth and the tests rebuild the min and max
 * corners from centre and extents, and growth stores its result back through SetMinMax.
 * Transformed works on centre and extents directly.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Starting at 0 rejects a box behind the origin, whose exit is negative.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::max();
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray almost parallel to this pair of faces would divide by nearly zero; it can hit only
        // if it starts between them.
        if (std::fabs(d) < 1e-8f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        // Both are multiples of the direction's length. Origin 5, direction -1 and faces 2 and 4
        // give 3 and 1, swapped so that entry comes first.
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Vector3 c = m.MultiplyPoint3x4(center);
    Vector3 e;
    // Absolute values make each axis add its full reach: extents (1, 1, 0) turned 45 degrees about
    // z become about (1.414, 1.414, 0).
    for (int row = 0; row < 3; ++row)
        e[row] = std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y + std::fabs(m(row, 2)) * extents.z;
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

}  // namespace eng
