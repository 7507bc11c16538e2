#pragma once
// Draws the MeshFilter's mesh of its object, sub-mesh i with material slot i (the last slot
// repeats when there are fewer materials than sub-meshes).
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
    PAW_COMPONENT(MeshRenderer)
    Bounds bounds() const override;
    void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) override;
};

}  // namespace eng
