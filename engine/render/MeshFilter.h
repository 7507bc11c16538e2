#pragma once
// The mesh of an object, drawn by the MeshRenderer beside it. Scenes give a built-in shape by
// its number (see PrimitiveType.h):
//   {"type": "MeshFilter", "primitive": 7, "sides": 6}      a hexagonal prism
//   {"type": "MeshFilter", "sharedMesh": "meshes/Gem.json"}  a mesh asset
// mesh() gives this object its own copy on first use; sharedMesh is the (possibly shared) one.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter : public Component {
    PAW_COMPONENT(MeshFilter)
    PrimitiveType primitive = PrimitiveType::None;
    int32_t sides = 6;  // for Prism
    std::shared_ptr<Mesh> sharedMesh;

    void VisitFields(FieldVisitor& f) override;
    // The mesh drawn: sharedMesh, else the named primitive (resolved once).
    const std::shared_ptr<Mesh>& current();
    Mesh* mesh();

private:
    PrimitiveType m_resolved = PrimitiveType::None;
    std::weak_ptr<Mesh> m_resolvedMesh;
    int32_t m_resolvedSides = 0;
    bool m_ownCopy = false;
};

}  // namespace eng
