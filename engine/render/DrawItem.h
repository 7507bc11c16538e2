#pragma once
// One mesh draw the renderers hand to the backend: a sub-mesh with its material and placement.
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace eng {

class Material;
class Mesh;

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
};

}  // namespace eng
