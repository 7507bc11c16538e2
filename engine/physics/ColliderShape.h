#pragma once
// What a collider's shape is, in the collider's own space before its transform's scale: the
// physics world builds its native shape from this and rebuilds it when anything here changes.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

enum class ShapeKind : int32_t { None, Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ShapeKind kind = ShapeKind::None;
    Vector3 center;
    Vector3 size;           // box: full size
    float radius = 0;       // sphere, capsule
    float height = 0;       // capsule: end to end, caps included
    int32_t direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    // Mesh: triangles as index triples into vertices (null when the collider has no mesh).
    const std::vector<Vector3>* vertices = nullptr;
    const std::vector<int32_t>* triangles = nullptr;
    bool convex = false;
    uint64_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace eng
