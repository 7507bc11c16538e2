#pragma once
// Triangle mesh: vertex positions, normals, texture coordinates, optional vertex colours and one
// index list per sub-mesh (one material slot each); a skinned mesh also names its bones, their
// bind poses and up to four bone weights per vertex. Front faces wind clockwise seen from outside,
// so Cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

namespace eng {

// A named shape the mesh can morph towards: per-vertex offsets of positions and normals at full
// weight (100). SkinnedMeshRenderer adds them by weight.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // empty: normals stay
};

// Up to four bones moving one vertex: indices into Mesh::bones and their weights (summing to 1;
// unused slots have weight 0).
struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
};

// A bone of a skinned mesh: the path of its object, starting with the name of an ancestor of the
// renderer's object ("Model/Tail/Tip"), and its bind pose, the inverse of the bone's matrix in the
// mesh's own space when the mesh was built.
struct MeshBone {
    std::string path;
    Matrix4x4 bindPose = Matrix4x4::identity();
};

class Mesh : public Asset {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty: white
    std::vector<MeshBone> bones;            // empty: not skinned
    std::vector<BoneWeight> boneWeights;    // one per vertex when skinned

    bool isSkinned() const { return !bones.empty() && boneWeights.size() == vertices.size(); }

    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void subMeshCount(int count);
    const std::vector<int>& GetTriangles(int subMesh = 0) const;
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // All sub-meshes' indices, in order.
    std::vector<int> triangles() const;
    void triangles(std::vector<int> all) { SetTriangles(std::move(all), 0); }

    // Blend shapes; deltas must have one entry per vertex (false otherwise, nothing added).
    int blendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    bool AddBlendShapeFrame(const std::string& shapeName, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});
    const BlendShape* GetBlendShape(int index) const;
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeIndex(const std::string& shapeName) const;  // -1 when none
    void ClearBlendShapes() { m_blendShapes.clear(); }

    const Bounds& bounds() const { return m_bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    // The normals RecalculateNormals would give these positions (one per vertex) on this mesh's
    // triangles; the mesh is left as it is.
    std::vector<Vector3> NormalsFor(const std::vector<Vector3>& positions) const;
    void Clear();

    // Bumped whenever the mesh changes, so the renderer re-uploads it. Writers of the public
    // arrays call MarkChanged (RecalculateBounds does it too).
    uint64_t version() const { return m_version; }
    void MarkChanged() { ++m_version; }
    // A process-wide identity for renderer caches; never reused.
    uint64_t id() const { return m_id; }

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

private:
    std::vector<std::vector<int>> m_subMeshes{{}};
    std::vector<BlendShape> m_blendShapes;
    Bounds m_bounds;
    uint64_t m_version = 1;
    uint64_t m_id;
};

}  // namespace eng
