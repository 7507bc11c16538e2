#pragma once
// Meshes of the built-in shapes, shared and cached per shape. Sizes:
//   Cube      1 x 1 x 1, centred
//   Sphere    diameter 1
//   Capsule   height 2 along y, radius 0.5
//   Cylinder  height 2 along y, radius 0.5
//   Cone      height 1 along y (base at -0.5, tip at +0.5), base radius 0.5
//   Plane     10 x 10 in x-z, facing +y
//   Quad      1 x 1 in x-y, facing -z
//   Prism(n)  n flat sides, corner radius 0.5, height 1 along y; corner 0 on +z
// Shared meshes must not be changed; copy one first (MeshFilter::mesh does).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace eng {

class PrimitiveMesh {
public:
    static std::shared_ptr<Mesh> Get(PrimitiveType type, int sides = 6);
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();
    static std::shared_ptr<Mesh> Capsule();
    static std::shared_ptr<Mesh> Cylinder();
    static std::shared_ptr<Mesh> Cone();
    static std::shared_ptr<Mesh> Plane();
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Prism(int sides);

    // Fresh, unshared meshes (for generators and tests).
    static std::unique_ptr<Mesh> BuildSphere(int longitudeSegments, int latitudeSegments, float radius);
    static std::unique_ptr<Mesh> BuildCylinder(int segments, float radius, float height);
    static std::unique_ptr<Mesh> BuildCapsule(int segments, float radius, float height);
    static std::unique_ptr<Mesh> BuildCone(int segments, float radius, float height);
    static std::unique_ptr<Mesh> BuildBox(const Vector3& size);
    static std::unique_ptr<Mesh> BuildPlane(float size, int cells);
    static std::unique_ptr<Mesh> BuildQuad();
    static std::unique_ptr<Mesh> BuildPrism(int sides, float radius, float height);
};

}  // namespace eng
