// The physics budgets: one fixed step of a 200-body playground, and the fifteen short line
// casts of a ground probe.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace eng;

// A floor with a ramp and 200 bodies (boxes and balls) dropped on it in a loose grid.
void BuildPlayground() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().position({0, 1, 8});
    ramp->transform().rotation(Quaternion::Euler(-20, 0, 0));
    ramp->AddComponent<BoxCollider>()->size = {10, 0.2f, 8};
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create(i % 2 ? "Ball" : "Crate");
        go->transform().position({static_cast<float>(i % 10) * 1.3f - 6, 1.0f + static_cast<float>(i / 40) * 1.2f,
                                  static_cast<float>((i / 10) % 4) * 1.3f + static_cast<float>(i / 40) * 0.4f});
        if (i % 2)
            go->AddComponent<SphereCollider>()->radius = 0.45f;
        else
            go->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
        go->AddComponent<Rigidbody>();
    }
}

// Steps while the pile falls, lands and tumbles (the first three seconds).
void FixedStep200BodiesLanding(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.Step();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.OnFixedStep();
    state.SetLabel("200 bodies, first 3 s");
}
BENCHMARK(FixedStep200BodiesLanding)->Iterations(150)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same pile kept awake: every step pushes each body a little.
void FixedStep200BodiesStirred(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.RunFor(1.0f);
    std::vector<Rigidbody*> bodies;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged"))
        if (auto* b = go->GetComponent<Rigidbody>()) bodies.push_back(b);
    PhysicsWorld& world = PhysicsWorld::Get();
    int tick = 0;
    for (auto _ : state) {
        float side = (++tick / 25) % 2 ? 1.0f : -1.0f;
        for (Rigidbody* b : bodies) b->AddForce({side * 2, 0, 0}, ForceMode::Acceleration);
        world.OnFixedStep();
    }
    state.SetLabel(std::to_string(bodies.size()) + " bodies, all awake");
}
BENCHMARK(FixedStep200BodiesStirred)->Unit(benchmark::kMicrosecond);

// Fifteen 0.4-unit vertical line casts around a point on the floor, as a ground probe casts.
void FifteenShortRayCasts(benchmark::State& state) {
    test::GameHarness h;
    BuildPlayground();
    h.RunFor(2.0f);
    Vector3 centre{10, 0.05f, -10};
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            Vector3 offset{static_cast<float>(i % 5 - 2) * 0.2f, 0, static_cast<float>(i / 5 - 1) * 0.2f};
            hits += Physics::Linecast(centre + offset + Vector3(0, 0.2f, 0), centre + offset - Vector3(0, 0.2f, 0));
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetLabel("15 casts");
}
BENCHMARK(FifteenShortRayCasts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
