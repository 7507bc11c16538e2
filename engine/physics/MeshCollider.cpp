/*
 * Stores a collider's triangles and hands them out through Shape as pointers plus a version. The
 * first Shape call fetches them from the installed source unless SetMesh came earlier. The version
 * makes a new mesh visible to a comparison of shapes, since the vectors' addresses stay the same.
 */
#include "engine/physics/MeshCollider.h"

namespace eng {

void MeshCollider::VisitFields(FieldVisitor& f) {
    Collider::VisitFields(f);
    f("convex", convex);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    m_ownMesh = true;
    m_fetched = true;
    ++m_version;
}

void MeshCollider::SetMeshSource(MeshSource source) { s_meshSource = std::move(source); }

void MeshCollider::RefreshMesh() {
    if (m_ownMesh) return;
    m_fetched = false;
    FetchMesh();
}

void MeshCollider::FetchMesh() const {
    if (m_fetched) return;
    // Marked before asking, so a source without a mesh is not asked again until RefreshMesh clears
    // the mark.
    m_fetched = true;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    if (s_meshSource && s_meshSource(*this, vertices, triangles)) {
        m_vertices = std::move(vertices);
        m_triangles = std::move(triangles);
        ++m_version;
    }
}

ColliderShape MeshCollider::Shape() const {
    FetchMesh();
    ColliderShape shape;
    shape.kind = ShapeKind::Mesh;
    shape.vertices = &m_vertices;
    shape.triangles = &m_triangles;
    shape.convex = convex;
    shape.meshVersion = m_version;
    return shape;
}

}  // namespace eng
