#pragma once
// Draws a mesh morphed by its blend shapes: weight 0 leaves a shape out, 100 applies it fully
// (weights are kept within 0..100). Scenes name a mesh asset with blend shapes:
//   {"type": "SkinnedMeshRenderer", "mesh": "meshes/Blob.json", "blendShapeWeights": [0, 40],
//    "materials": ["materials/CatFur.json"]}
// Clips animate the weights by index (AnimationClipLoader, property "blendShape").
// A skinned mesh (MeshLoader: "bones", "boneIndices", "boneWeights") is also bent by its bones:
// the objects its bone paths name, found from this object's ancestors. Drawn, it is skinned on
// the GPU (the shapes applied on the CPU, the bones' matrices handed with the draw; more than
// kMaxDrawBones bones fall back to the CPU); bakedMesh() skins on the CPU, each time a bone or a
// weight moved. Bounds come from the bones alone, so culling and shadows follow the pose without
// skinning. A bone not found leaves the mesh in its bind pose (warned once).
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace eng {

class Transform;

class SkinnedMeshRenderer : public Renderer {
    PAW_COMPONENT(SkinnedMeshRenderer)
    void VisitFields(FieldVisitor& f) override;

    std::shared_ptr<Mesh> sharedMesh() const { return m_sharedMesh; }
    void sharedMesh(std::shared_ptr<Mesh> mesh);

    // Index out of range: ignored, and reads 0.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    int blendShapeCount() const { return m_sharedMesh ? m_sharedMesh->blendShapeCount() : 0; }

    // The mesh as drawn now, weights and bones applied, in this object's space.
    std::shared_ptr<Mesh> bakedMesh();
    // The bones found for the mesh's bone paths (empty when the mesh is not skinned or a bone is
    // missing).
    std::vector<Transform*> bones();

    Bounds bounds() const override;
    void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) override;

private:
    void Rebake();
    // The shapes on by weight, from the mesh as built into positions and normals; false (and
    // nothing written) when no shape is on.
    bool ApplyShapes(const Mesh& base, std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;
    // The mesh with its shapes on and its skin kept, for drawing on the GPU (the shared mesh
    // itself when no shape is on).
    std::shared_ptr<Mesh> ShapedMesh();
    bool ResolveBones();
    // True when the bones moved since the last bake (their skin matrices are then in m_skin).
    bool BonesMoved();
    std::shared_ptr<Mesh> m_sharedMesh;
    std::vector<float> m_weights;  // designer field "blendShapeWeights", one per shape
    std::shared_ptr<Mesh> m_baked;
    const Mesh* m_bakedFrom = nullptr;
    uint64_t m_bakedVersion = 0;
    bool m_dirty = true;
    std::vector<Ref<Transform>> m_bones;
    const Mesh* m_bonesFor = nullptr;
    bool m_missingBoneWarned = false;
    // For bounds without skinning: per bone, the box (in the mesh as built) of the vertices it
    // moves, grown by the most the blend shapes can move a vertex. Every skinned vertex is a mix
    // of its bones' moves of one point, so it lies within the union of those boxes as the bones
    // carry them.
    std::vector<Bounds> m_boneBoxes;
    std::vector<bool> m_boneMoves;  // false: no vertex follows the bone
    const Mesh* m_boxesFor = nullptr;
    uint64_t m_boxesVersion = 0;
    // The last world box from the bones, kept while no bone's world matrix (nor this object's,
    // for the box of a mesh no bone moves) was made again and the boxes stayed as they were.
    std::vector<uint64_t> m_boundsStamps;
    uint64_t m_boundsOwnStamp = 0;
    bool m_boundsKnown = false;
    Bounds m_boundsWorld;
    Bounds SkinnedBounds();
    bool BoundsStampsChanged();
    std::vector<Matrix4x4> m_skin;  // the skin matrices of the last bake
    std::vector<Vector3> m_morphed, m_morphedNormals;  // blend shapes applied, before skinning
    std::shared_ptr<Mesh> m_shaped;
    const Mesh* m_shapedFrom = nullptr;
    uint64_t m_shapedVersion = 0;
    bool m_shapedDirty = true, m_shapedBent = false;
};

}  // namespace eng
