#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace eng {

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    return MeshBounds(filter ? filter->current().get() : nullptr);
}

void MeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera*) {
    auto* filter = GetComponent<MeshFilter>();
    AddMeshDraws(filter ? filter->current() : nullptr, out);
}

}  // namespace eng
