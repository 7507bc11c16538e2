#pragma once
// The mesh of an object, drawn by the MeshRenderer beside it. Scenes name a built-in shape:
//   {"type": "MeshFilter", "primitive": "Prism", "sides": 6}
// mesh() gives this object its own copy on first use; sharedMesh is the (possibly shared) one.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter : public Component {
    PAW_COMPONENT(MeshFilter)
    std::string primitive;  // "Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad", "Prism"
    int32_t sides = 6;      // for "Prism"
    std::shared_ptr<Mesh> sharedMesh;

    void VisitFields(FieldVisitor& f) override;
    // The mesh drawn: sharedMesh, else the named primitive (resolved once).
    std::shared_ptr<Mesh> current();
    Mesh* mesh();

private:
    std::string m_resolved;
    std::weak_ptr<Mesh> m_resolvedMesh;
    int32_t m_resolvedSides = 0;
    bool m_ownCopy = false;
};

}  // namespace eng
