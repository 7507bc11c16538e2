// Loading and unloading a scene file of N drawn objects (a mesh filter and renderer each), as
// children of one root and as a tree of groups: the cost must grow in step with N.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/scene/App.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSerializer.h"
#include "tests/support/GameHarness.h"

namespace {

std::string Drawn(int i) {
    return R"({ "name": "O)" + std::to_string(i) + R"(", "transform": { "position": [1, 0, 0] },
               "components": [ { "type": "MeshFilter", "primitive": 0 }, { "type": "MeshRenderer" } ] })";
}

// groups == 0: every object a child of one root; otherwise that many groups under the root.
std::string SceneText(int objects, int groups) {
    std::string text = R"({ "objects": [ { "name": "Root", "children": [ )";
    const int perGroup = groups > 0 ? objects / groups : objects;
    for (int g = 0; g < (groups > 0 ? groups : 1); ++g) {
        if (g) text += ", ";
        if (groups > 0) text += R"({ "name": "G)" + std::to_string(g) + R"(", "children": [ )";
        for (int i = 0; i < perGroup; ++i) text += (i ? ", " : "") + Drawn(i);
        if (groups > 0) text += " ] }";
    }
    return text + " ] } ] }";
}

void LoadAndUnload(benchmark::State& state) {
    eng::RegisterRenderComponents();
    eng::test::GameHarness h;
    const int objects = static_cast<int>(state.range(0));
    const std::string text = SceneText(objects, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        eng::Scene& scene = eng::SceneManager::GetActiveScene();
        if (!eng::SceneSerializer::LoadSceneText(text, "Bench.json", scene)) return state.SkipWithError("the scene text was refused");
        for (eng::GameObject* root : scene.GetRootGameObjects()) h.app().DestroyImmediate(root);
    }
    state.SetComplexityN(objects);
    state.SetItemsProcessed(state.iterations() * objects);
}

const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;

}  // namespace

BENCHMARK(LoadAndUnload)
    ->ArgNames({"objects", "groups"})
    ->ArgsProduct({kSmoke ? std::vector<int64_t>{1000} : std::vector<int64_t>{1000, 10000, 100000}, {0, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
