#pragma once
// The six planes of a camera's view volume, for culling boxes.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace eng {

struct Frustum {
    Vector4 planes[6];  // (normal, d): inside when Dot(normal, p) + d >= 0

    // From projection * view (OpenGL clip space).
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    bool Intersects(const Bounds& box) const;
};

}  // namespace eng
