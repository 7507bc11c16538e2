#pragma once
// One mesh draw the renderers hand to the backend: a sub-mesh with its material and placement.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace eng {

class Material;
class Mesh;

// The most bones a skinned draw may carry (the surface shader's bone array).
constexpr size_t kMaxDrawBones = 32;

struct DrawItem {
    std::shared_ptr<Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<Material> material;
    Matrix4x4 localToWorld = Matrix4x4::identity();
    Bounds worldBounds;
    int layer = 0;
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // A skinned mesh drawn on the GPU: one matrix per bone of the mesh, taking a point of the mesh
    // as built to where its bone holds it now, in the draw's local space (before localToWorld).
    // Empty: the mesh is drawn as it is.
    std::vector<Matrix4x4> skin;
};

}  // namespace eng
