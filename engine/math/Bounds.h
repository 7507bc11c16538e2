#pragma once
// Axis-aligned box given by centre and extents (half the size).
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows to include the point / the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the box's surface (0 when the origin is inside); false on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // The box enclosing this one after an affine transform.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace eng
