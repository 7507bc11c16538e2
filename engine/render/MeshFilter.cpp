#include "engine/render/MeshFilter.h"

#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"

namespace eng {

void MeshFilter::VisitFields(FieldVisitor& f) {
    f("primitive", primitive);
    f("sides", sides);
}

std::shared_ptr<Mesh> MeshFilter::current() {
    // A mesh set by code wins; a primitive resolved earlier follows later changes of the shape.
    bool ours = !sharedMesh || (sharedMesh == m_resolvedMesh.lock() && !m_ownCopy);
    bool stale = m_resolved != primitive || m_resolvedSides != sides;
    if (ours && (!sharedMesh || stale) && primitive != PrimitiveType::None) {
        sharedMesh = PrimitiveMesh::Get(primitive, sides);
        m_resolvedMesh = sharedMesh;
        m_resolved = primitive;
        m_resolvedSides = sides;
    }
    return sharedMesh;
}

Mesh* MeshFilter::mesh() {
    auto shared = current();
    if (!m_ownCopy) {
        sharedMesh = shared ? std::make_shared<Mesh>(*shared) : std::make_shared<Mesh>();
        m_ownCopy = true;
    }
    return sharedMesh.get();
}

}  // namespace eng
