/*
 * Takes the clip planes straight from the rows of the matrix, and rejects a box only when it lies
 * wholly outside one plane. A box near a corner may therefore pass although it is outside the
 * volume.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace eng {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    Frustum f;
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // Clip space keeps x >= -w, which is w + x >= 0: row 3 plus row 0.
    f.planes[0] = r3 + r0;  // left
    f.planes[1] = r3 - r0;  // right
    f.planes[2] = r3 + r1;  // bottom
    f.planes[3] = r3 - r1;  // top
    f.planes[4] = r3 + r2;  // near
    f.planes[5] = r3 - r2;  // far
    for (Vector4& p : f.planes) {
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (len > 0) p = p / len;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes) {
        float centre = p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w;
        // How far the box extends along the normal: with centre -1 and reach 2 it still crosses
        // the plane and stays.
        float reach = std::fabs(p.x) * box.extents.x + std::fabs(p.y) * box.extents.y + std::fabs(p.z) * box.extents.z;
        if (centre + reach < 0) return false;
    }
    return true;
}

}  // namespace eng
