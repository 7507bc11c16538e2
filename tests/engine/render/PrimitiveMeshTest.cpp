/*
 * Measures the built-in meshes and checks that their triangles face outwards. Each shape's bounds
 * are compared with an expected size, then the direction given by the order of a triangle's
 * corners is compared with the stored vertex normals. The second test checks that repeated
 * requests share one mesh, and that editing a copy leaves the shared one alone.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"

namespace eng {
namespace {

struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    // Full extent along each axis, not half of it.
    Vector3 size;
};

TEST(PrimitiveMeshTest, ShapesHaveTheirSizesAndFaceOutwards) {
    // The hexagon measures 1 from corner to corner along z, but only cos 30° = 0.866 between its
    // flat sides along x. The octagon has corners on both axes, so both are 1.
    const Shape shapes[] = {
        {"Cube", PrimitiveMesh::Cube(), {1, 1, 1}},
        {"Sphere", PrimitiveMesh::Sphere(), {1, 1, 1}},
        {"Capsule", PrimitiveMesh::Capsule(), {1, 2, 1}},
        {"Cylinder", PrimitiveMesh::Cylinder(), {1, 2, 1}},
        {"Cone", PrimitiveMesh::Cone(), {1, 1, 1}},
        {"Plane", PrimitiveMesh::Plane(), {10, 0, 10}},
        {"Hexagon", PrimitiveMesh::Prism(6), {0.866f, 1, 1}},
        {"Octagon", PrimitiveMesh::Prism(8), {1, 1, 1}},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        Vector3 size = s.mesh->bounds().size();
        EXPECT_NEAR(size.x, s.size.x, 0.02f);
        EXPECT_NEAR(size.y, s.size.y, 0.02f);
        EXPECT_NEAR(size.z, s.size.z, 0.02f);
        ASSERT_EQ(s.mesh->normals.size(), s.mesh->vertices.size());
        const auto& tris = s.mesh->GetTriangles();
        ASSERT_FALSE(tris.empty());
        ASSERT_EQ(tris.size() % 3, 0u);
        // Every shape is convex around its centre, so each face's winding normal points away from it.
        for (size_t i = 0; i < tris.size(); i += 3) {
            const Vector3& a = s.mesh->vertices[static_cast<size_t>(tris[i])];
            const Vector3& b = s.mesh->vertices[static_cast<size_t>(tris[i + 1])];
            const Vector3& c = s.mesh->vertices[static_cast<size_t>(tris[i + 2])];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // A triangle without area has no direction to compare.
            if (n.sqrMagnitude() < 1e-12f) continue;
            Vector3 outward = s.mesh->normals[static_cast<size_t>(tris[i])] + s.mesh->normals[static_cast<size_t>(tris[i + 1])];
            EXPECT_GT(Vector3::Dot(n, outward), 0.0f) << "triangle " << i / 3;
            // The plane encloses no volume, so only the comparison with its normals applies to it.
            if (std::string(s.name) != "Plane") {
                EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), -1e-5f) << "triangle " << i / 3;
            }
        }
    }
}

TEST(PrimitiveMeshTest, SharedMeshesAreCachedAndCopiesAreIndependent) {
    // Comparing shared pointers compares addresses, so equality here means the very same mesh
    // object.
    EXPECT_EQ(PrimitiveMesh::Prism(6), PrimitiveMesh::Prism(6));
    EXPECT_NE(PrimitiveMesh::Prism(6), PrimitiveMesh::Prism(7));
    Mesh copy(*PrimitiveMesh::Quad());
    copy.vertices[0] = {5, 5, 5};
    // Brings the bounds up to date after the direct edit of a vertex, so that the size check below
    // sees the moved corner.
    copy.RecalculateBounds();
    EXPECT_NE(copy.id(), PrimitiveMesh::Quad()->id());
    EXPECT_NEAR(PrimitiveMesh::Quad()->bounds().size().x, 1.0f, 1e-5f);
    EXPECT_GT(copy.bounds().size().x, 4.0f);
}

}  // namespace
}  // namespace eng
