#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->current() : nullptr;
    if (!mesh) return Bounds(transform().position(), Vector3::zero());
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera*) {
    auto* filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->current() : nullptr;
    if (!mesh || mesh->vertices.empty()) return;
    Matrix4x4 world = transform().localToWorldMatrix();
    Bounds box = mesh->bounds().Transformed(world);
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        size_t slot = sharedMaterials.empty() ? 0 : std::min(static_cast<size_t>(sub), sharedMaterials.size() - 1);
        DrawItem item = MakeDraw(mesh, SlotMaterial(slot), world, box);
        item.subMesh = sub;
        out.push_back(std::move(item));
    }
}

}  // namespace eng
