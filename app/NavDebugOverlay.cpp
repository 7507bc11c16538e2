#include "app/NavDebugOverlay.h"

#include <memory>
#include <typeindex>

#include "engine/input/Input.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

namespace {

constexpr float kLift = 0.03f;  // above the floor it covers
const eng::Color kMeshColor{0.2f, 0.75f, 1.0f, 0.35f};
const eng::Color kLinkColor{1.0f, 0.55f, 0.1f, 1.0f};
const eng::Color kPathColor{1.0f, 0.95f, 0.2f, 1.0f};

std::shared_ptr<eng::Mesh> MeshOf(const eng::NavDebugGeometry& geometry) {
    auto mesh = std::make_shared<eng::Mesh>();
    std::vector<int> triangles;
    for (const eng::Vector3& v : geometry.triangles) {
        triangles.push_back(static_cast<int>(mesh->vertices.size()));
        mesh->vertices.push_back(v + eng::Vector3{0, kLift, 0});
        mesh->normals.push_back(eng::Vector3::up());
        mesh->colors.push_back(kMeshColor);
    }
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<eng::Vector3> Arc(const eng::NavLink& link) {
    std::vector<eng::Vector3> points;
    const float top = 0.5f + std::abs(link.end.y - link.start.y) * 0.5f;
    for (int i = 0; i <= 12; ++i) {
        const float s = static_cast<float>(i) / 12.0f;
        points.push_back(eng::Vector3::Lerp(link.start, link.end, s) + eng::Vector3{0, kLift + 4 * s * (1 - s) * top, 0});
    }
    return points;
}

eng::LineRenderer* Line(eng::GameObject& parent, const std::string& name, const eng::Color& color, float width) {
    eng::GameObject* go = eng::GameObject::Create(name, parent.scene());
    go->transform().SetParent(&parent.transform(), false);
    auto* line = go->AddComponent<eng::LineRenderer>();
    line->startColor = line->endColor = color;
    line->widthMultiplier(width);
    line->castShadows = false;
    return line;
}

}  // namespace

void NavDebugOverlay::Install(eng::App& app) { app.AddService(typeid(NavDebugOverlay), std::make_unique<NavDebugOverlay>()); }

void NavDebugOverlay::OnAnimate() {
    if (eng::Input::GetKeyDown(eng::KeyCode::N)) {
        m_on = !m_on;
        if (!m_on && m_view) eng::Object::Destroy(m_view.get());
        if (m_on) Show();
    }
    if (m_on && !m_view) m_on = false;  // the scene it was drawn in has gone
    if (m_on) Refresh();
}

void NavDebugOverlay::Show() {
    eng::NavWorld* world = eng::NavWorld::Find();
    if (!world || !world->hasMesh()) {
        m_on = false;
        return;
    }
    const eng::NavDebugGeometry geometry = world->DebugGeometry();
    eng::GameObject* view = eng::GameObject::Create("NavDebugView");
    view->AddComponent<eng::MeshFilter>()->sharedMesh = MeshOf(geometry);
    auto* renderer = view->AddComponent<eng::MeshRenderer>();
    renderer->sharedMaterial(std::make_shared<eng::Material>("Particles"));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    for (const eng::NavLink& link : geometry.links) Line(*view, "Link", kLinkColor, 0.06f)->SetPositions(Arc(link));
    m_view = view;
}

// The agents' paths change every frame: one line per path, made or hidden as needed.
void NavDebugOverlay::Refresh() {
    eng::NavWorld* world = eng::NavWorld::Find();
    if (!world || !m_view) return;
    const eng::NavDebugGeometry geometry = world->DebugGeometry();
    std::vector<eng::LineRenderer*> lines;
    for (eng::Transform* child : m_view->transform().children())
        if (child->gameObject().name() == "Path") lines.push_back(child->GetComponent<eng::LineRenderer>());
    while (lines.size() < geometry.paths.size()) lines.push_back(Line(*m_view, "Path", kPathColor, 0.04f));
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<eng::Vector3> points;
        if (i < geometry.paths.size())
            for (const eng::Vector3& p : geometry.paths[i]) points.push_back(p + eng::Vector3{0, kLift * 2, 0});
        lines[i]->SetPositions(points);
    }
}

}  // namespace app
