#include "engine/render/Mesh.h"

#include <atomic>

namespace eng {
namespace {
uint64_t NextMeshId() {
    // Atomic, so meshes created on different threads still get distinct ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh::Mesh() : m_id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : Asset(other), name(other.name), vertices(other.vertices), normals(other.normals), uv(other.uv),
      colors(other.colors), bones(other.bones), boneWeights(other.boneWeights), m_subMeshes(other.m_subMeshes), m_blendShapes(other.m_blendShapes), m_bounds(other.m_bounds), m_id(NextMeshId()) {}

bool Mesh::AddBlendShapeFrame(const std::string& shapeName, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    // Checked against the vertices as they are now; resizing the array later does not adjust
    // shapes already added.
    if (deltaVertices.size() != vertices.size()) return false;
    if (!deltaNormals.empty() && deltaNormals.size() != vertices.size()) return false;
    m_blendShapes.push_back({shapeName, std::move(deltaVertices), std::move(deltaNormals)});
    MarkChanged();
    return true;
}

const BlendShape* Mesh::GetBlendShape(int index) const {
    return index >= 0 && index < blendShapeCount() ? &m_blendShapes[static_cast<size_t>(index)] : nullptr;
}

std::string Mesh::GetBlendShapeName(int index) const {
    const BlendShape* shape = GetBlendShape(index);
    return shape ? shape->name : std::string();
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    // Names are not required to be unique, and the first match wins.
    for (size_t i = 0; i < m_blendShapes.size(); ++i)
        if (m_blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

void Mesh::subMeshCount(int count) {
    // At least one sub-mesh is kept. Shrinking drops the index lists at the end.
    m_subMeshes.resize(static_cast<size_t>(count < 1 ? 1 : count));
    MarkChanged();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference stays valid for an index out of range.
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return m_subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Setting a slot past the end creates the ones between as empty lists.
    if (subMesh >= subMeshCount()) m_subMeshes.resize(static_cast<size_t>(subMesh) + 1);
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : m_subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        m_bounds = Bounds();
    } else {
        Vector3 lo = vertices[0], hi = vertices[0];
        for (const Vector3& v : vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        m_bounds.SetMinMax(lo, hi);
    }
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals = NormalsFor(vertices);
    MarkChanged();
}

std::vector<Vector3> Mesh::NormalsFor(const std::vector<Vector3>& positions) const {
    std::vector<Vector3> result(positions.size(), Vector3::zero());
    const int count = static_cast<int>(positions.size());
    for (const auto& sub : m_subMeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            int a = sub[i], b = sub[i + 1], c = sub[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            Vector3 n = Vector3::Cross(positions[static_cast<size_t>(b)] - positions[static_cast<size_t>(a)],
                                       positions[static_cast<size_t>(c)] - positions[static_cast<size_t>(a)]);
            result[static_cast<size_t>(a)] += n;
            result[static_cast<size_t>(b)] += n;
            result[static_cast<size_t>(c)] += n;
        }
    }
    for (Vector3& n : result) n = n.normalized();
    return result;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    bones.clear();
    boneWeights.clear();
    m_subMeshes.assign(1, {});
    m_blendShapes.clear();
    RecalculateBounds();
}

}  // namespace eng
