// Behaviour-tree costs on this machine (a phone core is about 4x slower).
//   TreeTick:      one tick of a 31-node tree with three tasks running side by side under
//                  conditional aborts (budget 5 us).
//   SightOfFifty:  a sight test over a list of fifty targets around the viewer, some behind
//                  walls, the nearest to the view's centre hidden (budget 20 us).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/bt/Action.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/CanSeeObject.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace {

using eng::bt::TaskStatus;

class Holds : public eng::bt::Conditional {
    PAW_TASK(Holds)
    eng::bt::SharedBool value;
    void VisitFields(eng::FieldVisitor& f) override { f("value", value); }
    TaskStatus OnUpdate() override { return value.Value() ? TaskStatus::Success : TaskStatus::Failure; }
};

class Busy : public eng::bt::Action {
    PAW_TASK(Busy)
    eng::bt::SharedFloat progress;
    void VisitFields(eng::FieldVisitor& f) override { f("progress", progress); }
    TaskStatus OnUpdate() override {
        progress = progress.Value() + 0.01f;
        return TaskStatus::Running;
    }
};

// One branch of 9 nodes: a sequence that re-checks two conditions and an inverted one while its
// busy task runs, after a selector of a failing condition and a passing one.
std::string Branch(int i) {
    std::string n = std::to_string(i);
    return R"({"type": "Sequence", "name": "Branch)" + n + R"(", "abortType": "Self", "children": [
        {"type": "Holds", "value": {"variable": "On"}},
        {"type": "Holds", "value": true},
        {"type": "Inverter", "children": [{"type": "Holds", "value": {"variable": "Off"}}]},
        {"type": "Selector", "children": [
          {"type": "Holds", "value": {"variable": "Off"}}, {"type": "Holds", "value": true}]},
        {"type": "Busy", "progress": {"variable": "Progress)" + n + R"("}}]})";
}

std::string ThirtyNodes() {
    // Root selector (1) over a lower-priority watch (2: sequence + condition) and a parallel (1)
    // of three branches (3 x 9): 31 tasks, three of them running (and their parents).
    return R"({"variables": [{"name": "On", "type": "Bool", "value": true}, {"name": "Off", "type": "Bool"},
        {"name": "Progress0", "type": "Float"}, {"name": "Progress1", "type": "Float"}, {"name": "Progress2", "type": "Float"}],
      "root": {"type": "Selector", "children": [
        {"type": "Sequence", "abortType": "LowerPriority", "children": [{"type": "Holds", "value": {"variable": "Off"}}]},
        {"type": "Parallel", "children": [)" +
           Branch(0) + "," + Branch(1) + "," + Branch(2) + "]}]}}";
}

void TreeTick(benchmark::State& state) {
    eng::test::GameHarness h;
    eng::bt::TaskRegistry::Register<Holds>();
    eng::bt::TaskRegistry::Register<Busy>();
    auto* tree = h.Create("Agent")->AddComponent<eng::bt::BehaviourTree>();
    std::string error;
    tree->tree = eng::bt::TreeAssetLoader::FromJsonText(ThirtyNodes(), "bench tree", error);
    if (!tree->tree) return state.SkipWithError(error.c_str());
    tree->Tick();
    if (tree->ActiveTasks().size() != 3 + 3 + 2) return state.SkipWithError("expected three running branches");
    for (auto _ : state) tree->Tick();
    state.counters["nodes"] = static_cast<double>(tree->tree->nodeCount);
}
BENCHMARK(TreeTick);

void SightOfFifty(benchmark::State& state) {
    eng::test::GameHarness h;
    eng::Random::InitState(11);
    auto* viewer = h.Create("Cat");
    auto* tree = viewer->AddComponent<eng::bt::BehaviourTree>();
    std::string error;
    tree->tree = eng::bt::TreeAssetLoader::FromJsonText(
        R"({"variables": [{"name": "Seen", "type": "Object"}],
            "root": {"type": "CanSeeObject", "fieldOfViewAngle": 100, "viewDistance": 30,
                     "returnedObject": {"variable": "Seen"}}})", "bench tree", error);
    tree->Tick();
    auto* look = static_cast<eng::bt::CanSeeObject*>(tree->root());
    std::vector<eng::Ref<eng::GameObject>> targets;
    for (int i = 0; i < 50; ++i) {
        auto* go = h.Create("Target" + std::to_string(i));
        float angle = eng::Random::Range(0.0f, 360.0f);
        float distance = eng::Random::Range(2.0f, 25.0f);
        go->transform().position(eng::Quaternion::Euler(0, angle, 0) * eng::Vector3{0, 0.5f, distance});
        go->AddComponent<eng::SphereCollider>()->radius = 0.3f;
        targets.emplace_back(go);
    }
    // The target nearest the centre of the view is hidden behind a wall.
    targets[0]->transform().position({0.2f, 0.5f, 8});
    auto* wall = h.Create("Wall");
    wall->transform().position({0, 0.5f, 6});
    wall->AddComponent<eng::BoxCollider>()->size = {2, 2, 0.2f};
    eng::Physics::SyncTransforms();
    look->targetObjects = targets;
    if (!look->Look() || look->Look() == targets[0].get()) return state.SkipWithError("the sight test saw the wrong target");
    for (auto _ : state) benchmark::DoNotOptimize(look->Look());
}
BENCHMARK(SightOfFifty);

}  // namespace

BENCHMARK_MAIN();
