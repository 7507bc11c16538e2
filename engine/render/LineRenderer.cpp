/*
 * Turns a list of points into a camera-facing strip of triangles, held in one mesh that is
 * refilled whenever draws are collected for a camera. CollectDraws hands the camera position to
 * BuildRibbon, which takes world-space points from WorldPoints, so the draw itself uses an
 * identity matrix. The bounds come straight from the points and don't need a ribbon to have been
 * built.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

std::shared_ptr<Material> DefaultLineMaterial() {
    // Created on first use and then shared, so a change made to it shows on every line that falls
    // back to it.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particles");
        m->name = "Default-Line";
        m->assetPath("builtin:Default-Line");
        return m;
    }();
    return material;
}

}  // namespace

LineRenderer::LineRenderer() : m_mesh(std::make_shared<Mesh>()) {
    castShadows = false;
    receiveShadows = false;
    m_mesh->name = "Line";
}

void LineRenderer::VisitFields(FieldVisitor& f) {
    Renderer::VisitFields(f);
    f("positions", positions);
    f("useWorldSpace", useWorldSpace);
    f("loop", loop);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("startColor", startColor);
    f("endColor", endColor);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3& p : positions) points.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Closing needs at least three points; with two, the extra segment would only retrace the
    // first.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> points = WorldPoints();
    if (points.empty()) return Bounds(transform().position(), Vector3::zero());
    Bounds b(points.front(), Vector3::zero());
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

void LineRenderer::BuildRibbon(const Vector3& viewer) {
    std::vector<Vector3> points = WorldPoints();
    Mesh& m = *m_mesh;
    m.Clear();
    std::vector<int> triangles;
    const size_t n = points.size();
    for (size_t i = 0; i < n && n >= 2; ++i) {
        // The n >= 2 test in the loop condition keeps this from dividing by zero. t runs by point
        // index, not by length: with three points and widths 0.1 to 0.3, the middle one gets t =
        // 0.5 and half = 0.1.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Direction from the previous point to the next, which smooths corners; at the ends the
        // clamped index leaves a one-sided difference.
        Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
        Vector3 toViewer = (viewer - points[i]).normalized();
        Vector3 side = Vector3::Cross(tangent, toViewer).normalized();
        // A segment pointing straight at the viewer has no sideways direction, so the up axis
        // stands in for the view direction.
        if (side.sqrMagnitude() < 1e-8f) side = Vector3::Cross(tangent, Vector3::up()).normalized();
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        Color c = Color::LerpUnclamped(startColor, endColor, t);
        m.vertices.push_back(points[i] - side * half);
        m.vertices.push_back(points[i] + side * half);
        m.normals.insert(m.normals.end(), {toViewer, toViewer});
        m.uv.insert(m.uv.end(), {Vector2(t, 0), Vector2(t, 1)});
        m.colors.insert(m.colors.end(), {c, c});
        if (i > 0) {
            // Each point adds two vertices, so the segment ending at point 1 has a = 0 and the
            // triangles 0, 1, 3 and 0, 3, 2.
            int a = static_cast<int>(2 * (i - 1));
            triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    // Must follow the vertex loop, because SetTriangles also recomputes the bounds from the
    // vertices and bumps the version.
    m.SetTriangles(std::move(triangles));
}

void LineRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera* camera) {
    if (positions.size() < 2) return;
    // Without a camera the ribbon from the last build is drawn again, if there is one.
    if (camera) BuildRibbon(camera->transform().position());
    if (m_mesh->vertices.empty()) return;
    out.push_back(MakeDraw(m_mesh, SlotMaterial(0, DefaultLineMaterial()), Matrix4x4::identity(), m_mesh->bounds()));
}

}  // namespace eng
