#pragma once
// Draws a mesh morphed by its blend shapes: weight 0 leaves a shape out, 100 applies it fully
// (weights are kept within 0..100). Scenes name a mesh asset with blend shapes:
//   {"type": "SkinnedMeshRenderer", "mesh": "meshes/Blob.json", "blendShapeWeights": [0, 40],
//    "materials": ["materials/CatFur.json"]}
// Clips animate the weights by index (AnimationClipLoader, property "blendShape").
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkinnedMeshRenderer : public Renderer {
    PAW_COMPONENT(SkinnedMeshRenderer)
    void VisitFields(FieldVisitor& f) override;

    std::shared_ptr<Mesh> sharedMesh() const { return m_sharedMesh; }
    void sharedMesh(std::shared_ptr<Mesh> mesh);

    // Index out of range: ignored, and reads 0.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    int blendShapeCount() const { return m_sharedMesh ? m_sharedMesh->blendShapeCount() : 0; }

    // The mesh as drawn now, weights applied.
    std::shared_ptr<Mesh> bakedMesh();

    Bounds bounds() const override;
    void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) override;

private:
    void Rebake();
    std::shared_ptr<Mesh> m_sharedMesh;
    std::vector<float> m_weights;  // designer field "blendShapeWeights", one per shape
    std::shared_ptr<Mesh> m_baked;
    const Mesh* m_bakedFrom = nullptr;
    uint64_t m_bakedVersion = 0;
    bool m_dirty = true;
};

}  // namespace eng
