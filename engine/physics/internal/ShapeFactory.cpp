/*
 * Turns a collider description and a scale into a Bullet shape, and computes a matching volume.
 * Make and Volume both switch on the shape kind and share the sphere and capsule helpers, so the
 * two agree on scaled sizes. A mesh becomes either a convex hull or a triangle mesh; in the second
 * case the triangle data goes back through meshData, and the caller must keep it alive as long as
 * the shape.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/internal/BulletMath.h"

namespace eng {
namespace {

// Smallest half extent or radius built, so a flat or zero-scaled collider still gives Bullet a
// shape with some thickness.
constexpr float kMinExtent = 1e-4f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Sphere radius after scaling: the largest axis scale counts.
float SphereRadius(const ColliderShape& shape, const Vector3& scale) {
    Vector3 s = Abs(scale);
    return std::fabs(shape.radius) * std::max({s.x, s.y, s.z});
}

// Capsule radius and end-to-end height after scaling.
void CapsuleSize(const ColliderShape& shape, const Vector3& scale, float& radius, float& height) {
    Vector3 s = Abs(scale);
    int axis = std::clamp(shape.direction, 0, 2);
    float along = s[axis];
    // The two axes across the capsule share one radius, so the larger scale wins. Radius 0.5 and
    // height 2 along y, scaled by (1, 2, 3), give radius 1.5 and height 4.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    radius = std::max(std::fabs(shape.radius) * across, kMinExtent);
    // The height is at least two radii: a shorter capsule becomes a sphere, and the cylinder
    // length taken from it cannot go negative.
    height = std::max(std::fabs(shape.height) * along, 2 * radius);
}

std::unique_ptr<btCollisionShape> MakeMesh(const ColliderShape& shape, const Vector3& scale, bool convex,
                                           std::unique_ptr<btTriangleMesh>& meshData) {
    if (!shape.vertices || !shape.triangles || shape.triangles->size() < 3) return nullptr;
    const auto& vertices = *shape.vertices;
    const auto& triangles = *shape.triangles;
    auto vertex = [&](int32_t index) {
        // An index outside the vertex list gives the origin instead of reading past the array.
        return index >= 0 && static_cast<size_t>(index) < vertices.size()
                   ? ToBt(Vector3::Scale(vertices[static_cast<size_t>(index)], scale))
                   : btVector3(0, 0, 0);
    };
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The hull uses the vertices alone, not the triangles. Passing false puts off the bounding
        // box update, which is done once after the loop.
        for (const Vector3& v : vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.001f);
        return hull;
    }
    meshData = std::make_unique<btTriangleMesh>();
    // Indices left over after the last full triple are ignored: 7 indices make 2 triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        meshData->addTriangle(vertex(triangles[i]), vertex(triangles[i + 1]), vertex(triangles[i + 2]), true);
    // Bullet's mesh shape only points to the triangle data and does not own it, hence the separate
    // owner in meshData.
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(meshData.get(), true);
    mesh->setMargin(0);
    return mesh;
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Make(const ColliderShape& shape, const Vector3& scale,
                                                     bool forceConvex, std::unique_ptr<btTriangleMesh>& meshData) {
    // Frees whatever triangle data the caller passed in, so a shape still using it must be gone
    // before this call.
    meshData.reset();
    switch (shape.kind) {
        case ShapeKind::Box: {
            Vector3 half = Vector3::Scale(Abs(shape.size), Abs(scale)) * 0.5f;
            half = Vector3::Max(half, Vector3(kMinExtent, kMinExtent, kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin shrinks with thin boxes: a smallest half extent of 0.05 gives 0.025
            // instead of 0.04.
            box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(SphereRadius(shape, scale), kMinExtent));
        case ShapeKind::Capsule: {
            float radius = 0, height = 0;
            CapsuleSize(shape, scale, radius, height);
            // Bullet's capsules take the distance between the centers of the round ends, not the
            // full height: 4 - 2 * 1.5 = 1.
            float cylinder = height - 2 * radius;
            switch (std::clamp(shape.direction, 0, 2)) {
                case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
                case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                default: return std::make_unique<btCapsuleShape>(radius, cylinder);
            }
        }
        case ShapeKind::Mesh: return MakeMesh(shape, scale, shape.convex || forceConvex, meshData);
        case ShapeKind::None: break;
    }
    return nullptr;
}

float ShapeFactory::Volume(const ColliderShape& shape, const Vector3& scale) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            Vector3 size = Vector3::Scale(Abs(shape.size), Abs(scale));
            return size.x * size.y * size.z;
        }
        case ShapeKind::Sphere: {
            float r = SphereRadius(shape, scale);
            return 4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        case ShapeKind::Capsule: {
            float radius = 0, height = 0;
            CapsuleSize(shape, scale, radius, height);
            // A cylinder plus the two round ends, which make one sphere. Radius 1.5 and height 4
            // give about 7.07 + 14.14 = 21.2.
            return Mathf::PI * radius * radius * (height - 2 * radius) +
                   4.0f / 3.0f * Mathf::PI * radius * radius * radius;
        }
        case ShapeKind::Mesh: {
            if (!shape.vertices || shape.vertices->empty()) return 0;
            Vector3 lo = (*shape.vertices)[0], hi = lo;
            for (const Vector3& v : *shape.vertices) {
                lo = Vector3::Min(lo, v);
                hi = Vector3::Max(hi, v);
            }
            Vector3 size = Vector3::Scale(hi - lo, Abs(scale));
            return size.x * size.y * size.z;  // its box: a fair measure for props
        }
        case ShapeKind::None: break;
    }
    return 0;
}

}  // namespace eng
