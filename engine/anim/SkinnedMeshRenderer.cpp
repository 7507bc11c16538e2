/*
 * Bends a shared mesh by blend-shape weights into a private copy that is drawn and measured in its
 * place. Changes to the mesh or weights only mark the copy as stale; bakedMesh rebuilds it when
 * drawing or bounds next ask for it.
 */
#include "engine/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace eng {

void SkinnedMeshRenderer::VisitFields(FieldVisitor& f) {
    Renderer::VisitFields(f);
    f("mesh", m_sharedMesh);
    f("blendShapeWeights", m_weights);
    m_dirty = true;  // a scene or a clone may have just written them
}

void SkinnedMeshRenderer::sharedMesh(std::shared_ptr<Mesh> mesh) {
    m_sharedMesh = std::move(mesh);
    m_dirty = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) return;
    if (m_weights.size() < static_cast<size_t>(blendShapeCount())) m_weights.resize(static_cast<size_t>(blendShapeCount()), 0.0f);
    weight = std::clamp(weight, 0.0f, 100.0f);
    // An unchanged weight does not force a rebake, which matters when a clip writes the same value
    // frame after frame.
    if (m_weights[static_cast<size_t>(index)] == weight) return;
    m_weights[static_cast<size_t>(index)] = weight;
    m_dirty = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The weight list may be shorter than the mesh's shapes until the first set; the rest read as
    // 0.
    if (index < 0 || index >= blendShapeCount() || static_cast<size_t>(index) >= m_weights.size()) return 0;
    return std::clamp(m_weights[static_cast<size_t>(index)], 0.0f, 100.0f);
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::bakedMesh() {
    if (!m_sharedMesh) return nullptr;
    if (m_dirty || m_bakedFrom != m_sharedMesh.get() || m_bakedVersion != m_sharedMesh->version()) Rebake();
    return m_baked;
}

void SkinnedMeshRenderer::Rebake() {
    const Mesh& base = *m_sharedMesh;
    // The full copy is made once per base mesh; later bakes refill the vertices and normals of the
    // same object.
    if (!m_baked || m_bakedFrom != &base) {
        m_baked = std::make_shared<Mesh>(base);
        m_baked->ClearBlendShapes();
    }
    // Starts again from the base, since the deltas below are added in place and would otherwise
    // pile up.
    m_baked->vertices = base.vertices;
    m_baked->normals = base.normals;
    bool bent = false;
    for (int i = 0; i < base.blendShapeCount(); ++i) {
        // Weights are percentages, so 25 adds a quarter of each delta.
        float w = GetBlendShapeWeight(i) / 100.0f;
        if (w <= 0) continue;
        const BlendShape& shape = *base.GetBlendShape(i);
        for (size_t v = 0; v < m_baked->vertices.size(); ++v) m_baked->vertices[v] += shape.deltaVertices[v] * w;
        if (!shape.deltaNormals.empty() && m_baked->normals.size() == shape.deltaNormals.size())
            for (size_t v = 0; v < m_baked->normals.size(); ++v) m_baked->normals[v] += shape.deltaNormals[v] * w;
        bent = true;
    }
    // Adding deltas changes the length of normals, so they are brought back to unit length.
    if (bent)
        for (auto& n : m_baked->normals) n = n.normalized();
    m_baked->RecalculateBounds();  // also marks the mesh changed for the renderer's upload
    m_bakedFrom = &base;
    m_bakedVersion = base.version();
    m_dirty = false;
}

Bounds SkinnedMeshRenderer::bounds() const {
    // Asking for bounds may trigger a bake, which changes members, hence the cast.
    auto* self = const_cast<SkinnedMeshRenderer*>(this);
    return MeshBounds(self->bakedMesh());
}

void SkinnedMeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera*) { AddMeshDraws(bakedMesh(), out); }

}  // namespace eng
