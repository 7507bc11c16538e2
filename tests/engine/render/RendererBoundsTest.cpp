// A renderer keeps its world box between frames; every change that moves what it draws gives a
// new one at the next ask.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

void ExpectBox(const Bounds& box, const Vector3& center, const Vector3& extents, const std::string& what) {
    EXPECT_NEAR(box.center.x, center.x, 1e-4f) << what;
    EXPECT_NEAR(box.center.y, center.y, 1e-4f) << what;
    EXPECT_NEAR(box.center.z, center.z, 1e-4f) << what;
    EXPECT_NEAR(box.extents.x, extents.x, 1e-4f) << what;
    EXPECT_NEAR(box.extents.y, extents.y, 1e-4f) << what;
    EXPECT_NEAR(box.extents.z, extents.z, 1e-4f) << what;
}

// A unit cube (primitive) on a child of a parent at the origin.
struct CubeScene {
    test::GameHarness h;
    GameObject* parent = h.Create("parent");
    GameObject* child = h.Create("child");
    MeshFilter* filter = nullptr;
    MeshRenderer* renderer = nullptr;
    CubeScene() {
        child->transform().SetParent(&parent->transform(), false);
        filter = child->AddComponent<MeshFilter>();
        filter->primitive = PrimitiveType::Cube;
        renderer = child->AddComponent<MeshRenderer>();
    }
};

std::shared_ptr<Mesh> Segment(const Vector3& from, const Vector3& to) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {from, to, to};
    mesh->triangles({0, 1, 2});
    mesh->RecalculateBounds();
    return mesh;
}

TEST(RendererBounds, EveryChangeOfPlaceOrMeshIsSeenByTheNextAsk) {
    struct Case {
        const char* what;
        std::function<void(CubeScene&)> change;
        Vector3 center, extents;
    };
    const std::vector<Case> cases = {
        {"the object moved", [](CubeScene& s) { s.child->transform().localPosition({1, 2, 3}); }, {1, 2, 3}, {0.5f, 0.5f, 0.5f}},
        {"the parent moved", [](CubeScene& s) { s.parent->transform().position({-4, 0, 0}); }, {-4, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"the parent scaled", [](CubeScene& s) { s.parent->transform().localScale({2, 4, 2}); }, {0, 0, 0}, {1, 2, 1}},
        {"the object turned", [](CubeScene& s) { s.child->transform().localEulerAngles({0, 45, 0}); },
         {0, 0, 0}, {0.7071f, 0.5f, 0.7071f}},
        {"reparented under a moved object",
         [](CubeScene& s) {
             GameObject* other = GameObject::Create("other");
             other->transform().position({0, 5, 0});
             s.child->transform().SetParent(&other->transform(), false);
         },
         {0, 5, 0}, {0.5f, 0.5f, 0.5f}},
        {"a mesh set by code", [](CubeScene& s) { s.filter->sharedMesh = Segment({0, 0, 0}, {2, 0, 0}); }, {1, 0, 0}, {1, 0, 0}},
        {"the object's own mesh edited in place",
         [](CubeScene& s) {
             Mesh* own = s.filter->mesh();
             s.renderer->bounds();  // kept for the copy, then the copy changes
             for (Vector3& v : own->vertices) v = v * 4.0f;
             own->RecalculateBounds();
         },
         {0, 0, 0}, {2, 2, 2}},
        {"the shape changed", [](CubeScene& s) { s.filter->primitive = PrimitiveType::Plane; }, {0, 0, 0}, {5, 0, 5}},
        {"no mesh any more",
         [](CubeScene& s) {
             s.filter->primitive = PrimitiveType::None;
             s.filter->sharedMesh = nullptr;
             s.child->transform().localPosition({0, 0, 7});
         },
         {0, 0, 7}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CubeScene s;
        ExpectBox(s.renderer->bounds(), {0, 0, 0}, {0.5f, 0.5f, 0.5f}, std::string("before: ") + c.what);
        s.h.Step();
        c.change(s);
        ExpectBox(s.renderer->bounds(), c.center, c.extents, c.what);
        s.h.Step();
        ExpectBox(s.renderer->bounds(), c.center, c.extents, std::string("a frame later: ") + c.what);
    }
}

TEST(RendererBounds, AMoveBackToTheSamePlaceStillGivesTheRightBox) {
    CubeScene s;
    s.child->transform().localPosition({1, 0, 0});
    ExpectBox(s.renderer->bounds(), {1, 0, 0}, {0.5f, 0.5f, 0.5f}, "moved");
    s.parent->transform().localPosition({0, 3, 0});
    s.parent->transform().localPosition({0, 0, 0});
    ExpectBox(s.renderer->bounds(), {1, 0, 0}, {0.5f, 0.5f, 0.5f}, "the parent went and came back");
    s.parent->transform().localPosition({0, 3, 0});
    ExpectBox(s.renderer->bounds(), {1, 3, 0}, {0.5f, 0.5f, 0.5f}, "the parent went");
}

}  // namespace
}  // namespace eng
