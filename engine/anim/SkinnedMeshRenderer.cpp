#include "engine/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/anim/Skinning.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void SkinnedMeshRenderer::VisitFields(FieldVisitor& f) {
    Renderer::VisitFields(f);
    f("mesh", m_sharedMesh);
    f("blendShapeWeights", m_weights);
    m_dirty = m_shapedDirty = true;  // a scene or a clone may have just written them
    m_bonesFor = nullptr;  // and the bones are found again below this object
    m_boxesFor = nullptr;
}

void SkinnedMeshRenderer::sharedMesh(std::shared_ptr<Mesh> mesh) {
    m_sharedMesh = std::move(mesh);
    m_dirty = m_shapedDirty = true;
    m_bonesFor = nullptr;
    m_boxesFor = nullptr;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) return;
    if (m_weights.size() < static_cast<size_t>(blendShapeCount())) m_weights.resize(static_cast<size_t>(blendShapeCount()), 0.0f);
    weight = std::clamp(weight, 0.0f, 100.0f);
    if (m_weights[static_cast<size_t>(index)] == weight) return;
    m_weights[static_cast<size_t>(index)] = weight;
    m_dirty = m_shapedDirty = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The weight list may be shorter than the mesh's shapes until the first set; the rest read as
    // 0.
    if (index < 0 || index >= blendShapeCount() || static_cast<size_t>(index) >= m_weights.size()) return 0;
    return std::clamp(m_weights[static_cast<size_t>(index)], 0.0f, 100.0f);
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::bakedMesh() {
    if (!m_sharedMesh) return nullptr;
    const bool moved = BonesMoved();
    if (moved || m_dirty || m_bakedFrom != m_sharedMesh.get() || m_bakedVersion != m_sharedMesh->version()) Rebake();
    return m_baked;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() {
    std::vector<Transform*> out;
    if (!ResolveBones()) return out;
    for (const auto& bone : m_bones) out.push_back(bone.get());
    return out;
}

namespace {
// The object a bone path names: its first name is this object or one of its ancestors, the rest
// a path below that one.
Transform* FindBone(Transform& from, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (Transform* at = &from; at; at = at->parent()) {
        if (at->gameObject().name() != first) continue;
        return slash == std::string::npos ? at : at->Find(path.substr(slash + 1));
    }
    return nullptr;
}
}  // namespace

bool SkinnedMeshRenderer::ResolveBones() {
    if (!m_sharedMesh || !m_sharedMesh->isSkinned()) return false;
    const bool current = m_bonesFor == m_sharedMesh.get() && m_bones.size() == m_sharedMesh->bones.size() &&
                         std::all_of(m_bones.begin(), m_bones.end(), [](const Ref<Transform>& b) { return static_cast<bool>(b); });
    if (current) return true;
    m_bones.clear();
    m_bonesFor = m_sharedMesh.get();
    for (const MeshBone& bone : m_sharedMesh->bones) {
        Transform* found = FindBone(transform(), bone.path);
        if (!found) {
            if (!m_missingBoneWarned)
                Log::Warning("SkinnedMeshRenderer '" + gameObject().name() + "': no bone \"" + bone.path + "\" for mesh \"" +
                             m_sharedMesh->name + "\"; it stays in its bind pose");
            m_missingBoneWarned = true;
            m_bones.clear();
            return false;
        }
        m_bones.emplace_back(found);
    }
    return true;
}

bool SkinnedMeshRenderer::BonesMoved() {
    if (!ResolveBones()) {
        const bool had = !m_skin.empty();
        m_skin.clear();
        return had;
    }
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    bool moved = m_skin.size() != m_bones.size();
    m_skin.resize(m_bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Matrix4x4 skin = Skinning::SkinMatrix(toLocal, m_bones[i]->localToWorldMatrix(), m_sharedMesh->bones[i].bindPose);
        if (skin != m_skin[i]) {
            m_skin[i] = skin;
            moved = true;
        }
    }
    return moved;
}

bool SkinnedMeshRenderer::ApplyShapes(const Mesh& base, std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
    bool bent = false;
    for (int i = 0; i < base.blendShapeCount(); ++i) {
        float w = GetBlendShapeWeight(i) / 100.0f;
        if (w <= 0) continue;
        if (!bent) {
            positions = base.vertices;
            normals = base.normals;
        }
        const BlendShape& shape = *base.GetBlendShape(i);
        for (size_t v = 0; v < positions.size(); ++v) positions[v] += shape.deltaVertices[v] * w;
        if (!shape.deltaNormals.empty() && normals.size() == shape.deltaNormals.size())
            for (size_t v = 0; v < normals.size(); ++v) normals[v] += shape.deltaNormals[v] * w;
        bent = true;
    }
    if (bent)
        for (auto& n : normals) n = n.normalized();
    return bent;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::ShapedMesh() {
    const Mesh& base = *m_sharedMesh;
    const bool fresh = m_shaped && m_shapedFrom == &base && m_shapedVersion == base.version() && !m_shapedDirty;
    if (!fresh) {
        if (!m_shaped || m_shapedFrom != &base) {
            m_shaped = std::make_shared<Mesh>(base);  // keeps the bones and weights for the GPU
            m_shaped->ClearBlendShapes();
        }
        m_shapedBent = ApplyShapes(base, m_shaped->vertices, m_shaped->normals);
        if (m_shapedBent) m_shaped->RecalculateBounds();  // marks it changed for the upload
        m_shapedFrom = &base;
        m_shapedVersion = base.version();
        m_shapedDirty = false;
    }
    return m_shapedBent ? m_shaped : m_sharedMesh;
}

void SkinnedMeshRenderer::Rebake() {
    const Mesh& base = *m_sharedMesh;
    if (!m_baked || m_bakedFrom != &base) {
        m_baked = std::make_shared<Mesh>(base);
        m_baked->ClearBlendShapes();
        m_baked->bones.clear();  // drawn as it is: already skinned
        m_baked->boneWeights.clear();
    }
    const bool skinned = !m_skin.empty();
    // Blend shapes first, in the mesh as built; then the bones carry the result.
    std::vector<Vector3>& positions = skinned ? m_morphed : m_baked->vertices;
    std::vector<Vector3>& normals = skinned ? m_morphedNormals : m_baked->normals;
    const bool bent = ApplyShapes(base, positions, normals);
    if (!bent && !skinned) {
        m_baked->vertices = base.vertices;
        m_baked->normals = base.normals;
    }
    if (skinned)  // without a shape on, straight from the mesh as built
        Skinning::Apply(base.boneWeights, m_skin, bent ? positions : base.vertices, bent ? normals : base.normals,
                        m_baked->vertices, m_baked->normals);
    m_baked->RecalculateBounds();  // also marks the mesh changed for the renderer's upload
    m_bakedFrom = &base;
    m_bakedVersion = base.version();
    m_dirty = false;
}

Bounds SkinnedMeshRenderer::bounds() const {
    auto* self = const_cast<SkinnedMeshRenderer*>(this);
    // Culling and visibility ask every frame; a skinned mesh answers from its bones alone, so
    // a frame nobody draws skins nothing.
    if (self->ResolveBones()) return self->SkinnedBounds();
    return MeshBounds(self->bakedMesh().get());
}

Bounds SkinnedMeshRenderer::SkinnedBounds() {
    const Mesh& mesh = *m_sharedMesh;
    if (m_boxesFor != &mesh || m_boxesVersion != mesh.version()) {
        float reach = 0;  // the farthest all shapes together move one vertex
        for (size_t v = 0; v < mesh.vertices.size(); ++v) {
            float sum = 0;
            for (int s = 0; s < mesh.blendShapeCount(); ++s) sum += mesh.GetBlendShape(s)->deltaVertices[v].magnitude();
            reach = std::max(reach, sum);
        }
        std::vector<bool>& used = m_boneMoves;
        used.assign(mesh.bones.size(), false);
        m_boneBoxes.assign(mesh.bones.size(), Bounds());
        for (size_t v = 0; v < mesh.vertices.size(); ++v)
            for (int k = 0; k < 4; ++k) {
                if (mesh.boneWeights[v].weight[k] <= 0) continue;
                const size_t bone = static_cast<size_t>(mesh.boneWeights[v].boneIndex[k]);
                if (!used[bone]) m_boneBoxes[bone] = Bounds(mesh.vertices[v], Vector3::zero());
                else m_boneBoxes[bone].Encapsulate(mesh.vertices[v]);
                used[bone] = true;
            }
        for (size_t b = 0; b < m_boneBoxes.size(); ++b)
            if (used[b]) m_boneBoxes[b].Expand(2 * reach);
        m_boxesFor = &mesh;
        m_boxesVersion = mesh.version();
        m_boundsKnown = false;
    }
    if (!BoundsStampsChanged() && m_boundsKnown) return m_boundsWorld;
    Bounds world;
    bool any = false;
    for (size_t b = 0; b < m_bones.size(); ++b) {
        if (!m_boneMoves[b]) continue;
        Bounds moved = m_boneBoxes[b].Transformed(m_bones[b]->localToWorldMatrix() * mesh.bones[b].bindPose);
        if (!any) world = moved;
        else world.Encapsulate(moved);
        any = true;
    }
    m_boundsWorld = any ? world : Bounds(transform().position(), Vector3::zero());
    m_boundsKnown = true;
    return m_boundsWorld;
}

bool SkinnedMeshRenderer::BoundsStampsChanged() {
    bool changed = m_boundsStamps.size() != m_bones.size();
    m_boundsStamps.resize(m_bones.size());
    for (size_t b = 0; b < m_bones.size(); ++b) {
        const uint64_t stamp = m_boneMoves[b] ? m_bones[b]->worldMatrixStamp() : 0;
        changed = changed || stamp != m_boundsStamps[b];
        m_boundsStamps[b] = stamp;
    }
    const uint64_t own = transform().worldMatrixStamp();
    changed = changed || own != m_boundsOwnStamp;
    m_boundsOwnStamp = own;
    return changed;
}

void SkinnedMeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera*) {
    if (!ResolveBones() || m_sharedMesh->bones.size() > kMaxDrawBones) return AddMeshDraws(bakedMesh(), out);
    // Skinned on the GPU: the mesh with its shapes on, and this pose's bone matrices.
    BonesMoved();
    const Bounds world = SkinnedBounds();
    const size_t first = out.size();
    AddMeshDraws(ShapedMesh(), out);
    for (size_t i = first; i < out.size(); ++i) {
        out[i].skin = m_skin;
        out[i].worldBounds = world;
    }
}

}  // namespace eng
