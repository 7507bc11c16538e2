#pragma once
// A triangle mesh in the object's local space. The mesh is set with SetMesh, or, when none was
// set, taken once from the object's drawn mesh through the source the program installs (the
// physics module does not know the renderer; RefreshMesh takes it again). A convex collider uses the hull of the vertices; a mesh
// that moves with a Rigidbody is always treated as convex.
#include <functional>
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
    PAW_COMPONENT(MeshCollider)
    bool convex = false;

    void VisitFields(FieldVisitor& f) override;
    ColliderShape Shape() const override;

    // Triangles are index triples into vertices.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles);
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<int32_t>& triangles() const { return m_triangles; }

    // Fills a collider without a mesh of its own (from the object's drawn mesh); returns false
    // when there is none. Installed once by the program.
    using MeshSource = std::function<bool(const MeshCollider&, std::vector<Vector3>& vertices,
                                          std::vector<int32_t>& triangles)>;
    static void SetMeshSource(MeshSource source);
    void RefreshMesh();

private:
    void FetchMesh() const;
    mutable std::vector<Vector3> m_vertices;
    mutable std::vector<int32_t> m_triangles;
    mutable uint64_t m_version = 0;  // grows with every new mesh
    mutable bool m_fetched = false;
    bool m_ownMesh = false;
    static inline MeshSource s_meshSource;
};

}  // namespace eng
