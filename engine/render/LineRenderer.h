#pragma once
// A polyline drawn as a ribbon that faces the camera, its width going from startWidth to
// endWidth and its colour from startColor to endColor along the points. Points are world
// positions (useWorldSpace) or local to the object. Without a material it draws unlit, blended.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
    PAW_COMPONENT(LineRenderer)
    LineRenderer();

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void VisitFields(FieldVisitor& f) override;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void positionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void widthMultiplier(float width) { startWidth = endWidth = width; }

    Bounds bounds() const override;
    void CollectDraws(std::vector<DrawItem>& out, const Camera* camera) override;

    // The ribbon as last built (tests).
    const Mesh& ribbon() const { return *m_mesh; }

private:
    std::vector<Vector3> WorldPoints() const;
    void BuildRibbon(const Vector3& viewer);

    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace eng
