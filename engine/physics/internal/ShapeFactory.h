#pragma once
// Builds the Bullet shape of a collider from its description and its object's scale.
// Private to the physics module.
#include <memory>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/BulletTypes.h"

namespace eng {

class ShapeFactory {
public:
    // Null when the shape cannot be built (a mesh without triangles). forceConvex: the shape
    // moves with a body, where only convex shapes are simulated.
    static std::unique_ptr<btCollisionShape> Make(const ColliderShape& shape, const Vector3& scale, bool forceConvex,
                                                  std::unique_ptr<btTriangleMesh>& meshData);
    // Volume of the shape as built (for densities).
    static float Volume(const ColliderShape& shape, const Vector3& scale);
};

}  // namespace eng
