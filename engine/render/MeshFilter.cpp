#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void MeshFilter::VisitFields(FieldVisitor& f) {
    f("primitive", primitive);
    f("sides", sides);
    f("sharedMesh", sharedMesh);  // a mesh asset, drawn instead of the primitive
}

namespace {

// A shape number that names no primitive is a warning, and nothing is drawn.
void CheckPrimitive(PrimitiveType& primitive, const Transform& transform) {
    const auto number = static_cast<int32_t>(primitive);
    if (number >= static_cast<int32_t>(PrimitiveType::None) && number <= static_cast<int32_t>(PrimitiveType::Prism)) return;
    Log::Warning("object '" + transform.Path() + "', component MeshFilter, field 'primitive': unknown primitive " +
                 std::to_string(number) + " (Cube 0 to Prism 7, None -1); nothing is drawn");
    primitive = PrimitiveType::None;
}

}  // namespace

const std::shared_ptr<Mesh>& MeshFilter::current() {
    // Asked for every frame: a mesh already resolved for the shape asked for stays as it is.
    if (sharedMesh && m_resolved == primitive && m_resolvedSides == sides) return sharedMesh;
    CheckPrimitive(primitive, transform());
    // A mesh set by code wins; a primitive resolved earlier follows later changes of the shape.
    bool ours = !sharedMesh || (sharedMesh == m_resolvedMesh.lock() && !m_ownCopy);
    bool stale = m_resolved != primitive || m_resolvedSides != sides;
    if (ours && (!sharedMesh || stale) && primitive != PrimitiveType::None) {
        sharedMesh = PrimitiveMesh::Get(primitive, sides);
        m_resolvedMesh = sharedMesh;
        m_resolved = primitive;
        m_resolvedSides = sides;
    } else if (primitive == PrimitiveType::None) {
        // A mesh asset with no shape named: nothing to resolve while the fields stay as they are.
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
