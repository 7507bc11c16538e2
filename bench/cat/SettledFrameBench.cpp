// A settled "MainScene" frame beside its floor, and how both grow with objects that are not UI.
//   SettledFrame/MainScene/<extra>: the main scene with the cat idle, after 2.5 s to settle, with
//                                   <extra> plain objects (a transform and a cube renderer each)
//                                   added under one parent.
//   SettledFrame/Floor/<extra>:     the same objects (hierarchy, placements, camera, mesh
//                                   renderers with their meshes and materials; skinned meshes
//                                   as bare transforms) with nothing else on them, plus the
//                                   same <extra> objects.
// Budget: MainScene at most 10 us and at most 2x its floor, flat in <extra>.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiService.h"
#include "game/GameComponents.h"
#include "tests/support/GameHarness.h"

namespace {

void AddPlainObjects(int count) {
    if (count <= 0) return;
    eng::GameObject* parent = eng::GameObject::Create("extra objects");
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("plain");
        go->transform().SetParent(&parent->transform(), false);
        go->transform().localPosition({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)});
        go->AddComponent<eng::MeshFilter>()->primitive = eng::PrimitiveType::Cube;
        go->AddComponent<eng::MeshRenderer>();
    }
}

// What the floor keeps of one object.
struct Bare {
    std::string name;
    int parent = -1;
    eng::Vector3 position, scale;
    eng::Quaternion rotation;
    bool active = true;
    bool camera = false;
    bool renderer = false;
    eng::PrimitiveType primitive = eng::PrimitiveType::None;
    int sides = 6;
    std::shared_ptr<eng::Mesh> mesh;
    std::shared_ptr<eng::Material> material;
    std::string tag;
};

std::vector<Bare> Strip(const eng::Scene& scene) {
    std::vector<Bare> out;
    std::unordered_map<const eng::Transform*, int> index;
    // Parents before children: walk from the roots.
    std::vector<const eng::Transform*> order;
    for (const auto& o : scene.objects())
        if (!o->transform().parent()) order.push_back(&o->transform());
    for (size_t i = 0; i < order.size(); ++i)
        for (const eng::Transform* child : order[i]->children()) order.push_back(child);
    for (const eng::Transform* t : order) {
        const eng::GameObject& go = t->gameObject();
        Bare b;
        b.name = go.name();
        b.parent = t->parent() ? index.at(t->parent()) : -1;
        b.position = t->localPosition();
        b.rotation = t->localRotation();
        b.scale = t->localScale();
        b.active = go.activeSelf();
        b.tag = go.tag();
        b.camera = go.GetComponent<eng::Camera>() != nullptr;
        if (auto* renderer = go.GetComponent<eng::MeshRenderer>()) {
            b.renderer = true;
            b.material = renderer->sharedMaterial();
            if (auto* filter = go.GetComponent<eng::MeshFilter>()) {
                b.primitive = filter->primitive;
                b.sides = filter->sides;
                b.mesh = filter->sharedMesh;
            }
        }
        index[t] = static_cast<int>(out.size());
        out.push_back(std::move(b));
    }
    return out;
}

void Rebuild(const std::vector<Bare>& bare) {
    std::vector<eng::GameObject*> made;
    for (const Bare& b : bare) {
        eng::GameObject* go = eng::GameObject::Create(b.name);
        if (b.parent >= 0) go->transform().SetParent(&made[static_cast<size_t>(b.parent)]->transform(), false);
        go->transform().localPosition(b.position);
        go->transform().localRotation(b.rotation);
        go->transform().localScale(b.scale);
        go->tag(b.tag);
        if (b.camera) go->AddComponent<eng::Camera>();
        if (b.renderer) {
            auto* filter = go->AddComponent<eng::MeshFilter>();
            filter->primitive = b.primitive;
            filter->sides = b.sides;
            filter->sharedMesh = b.mesh;
            go->AddComponent<eng::MeshRenderer>()->sharedMaterial(b.material);
        }
        made.push_back(go);
    }
    for (size_t i = 0; i < bare.size(); ++i)
        if (!bare[i].active) made[i]->SetActive(false);
}

void SettleMainScene(eng::test::GameHarness& h, int extra) {
    cat::RegisterGameComponents();
    h.LoadScene("MainScene");
    AddPlainObjects(extra);
    h.RunFor(2.5f);
}

void MainSceneFrame(benchmark::State& state) {
    eng::test::GameHarness h;
    SettleMainScene(h, static_cast<int>(state.range(0)));
    if (eng::SceneManager::GetActiveScene().name() != "MainScene") return state.SkipWithError("MainScene did not load");
    state.counters["objects"] = static_cast<double>(eng::SceneManager::GetActiveScene().objects().size());
    auto& ui = h.app().Service<eng::UiService>();
    const uint64_t layoutsBefore = ui.layoutCount();
    for (auto _ : state) h.Step();
    // Whole-UI layouts per frame: 0 once settled (a pulsing button is placed again alone).
    const auto layouts = static_cast<double>(ui.layoutCount() - layoutsBefore);
    state.counters["layouts"] = layouts / static_cast<double>(state.iterations());
}
BENCHMARK(MainSceneFrame)->Name("SettledFrame/MainScene")->Arg(0)->Arg(500)->Arg(2000);

void FloorFrame(benchmark::State& state) {
    std::vector<Bare> bare;
    {
        eng::test::GameHarness h;
        cat::RegisterGameComponents();
        h.LoadScene("MainScene");
        if (eng::SceneManager::GetActiveScene().name() != "MainScene") return state.SkipWithError("MainScene did not load");
        h.RunFor(2.5f);
        bare = Strip(eng::SceneManager::GetActiveScene());
    }
    eng::test::GameHarness h;
    Rebuild(bare);
    AddPlainObjects(static_cast<int>(state.range(0)));
    h.RunFor(0.5f);
    state.counters["objects"] = static_cast<double>(eng::SceneManager::GetActiveScene().objects().size());
    for (auto _ : state) h.Step();
}
BENCHMARK(FloorFrame)->Name("SettledFrame/Floor")->Arg(0)->Arg(500)->Arg(2000);

}  // namespace
