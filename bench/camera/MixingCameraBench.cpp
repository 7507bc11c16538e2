// One update of a mixing camera blending four virtual cameras, each following a moving target
// with damping (budget 2 us on this machine; a phone core is about 4x slower).
#include <benchmark/benchmark.h>

#include "engine/camera/MixingCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace {

void MixFourChildren(benchmark::State& state) {
    eng::test::GameHarness h;
    auto* camera = h.Create("Main Camera")->AddComponent<eng::Camera>();
    auto* mixer = h.Create("Mixer")->AddComponent<eng::MixingCamera>();
    mixer->output = camera;
    std::vector<eng::Transform*> targets;
    for (int i = 0; i < 4; ++i) {
        auto* target = h.Create("Target");
        target->transform().position({static_cast<float>(i), 0, 0});
        targets.push_back(&target->transform());
        auto* child = h.Create("Child");
        child->transform().SetParent(&mixer->transform());
        auto* rig = child->AddComponent<eng::VirtualCamera>();
        rig->follow = &target->transform();
        rig->offset = {0, 3.0f + i, -4.0f - i};
        rig->damping = 0.3f;
        rig->fieldOfView = 40.0f + 5 * i;
        mixer->SetWeight(i, 1.0f + i);
    }
    h.Step(2);
    float t = 0;
    for (auto _ : state) {
        t += 0.016f;
        targets[0]->position({t, 0, 0});  // one of them moves every update
        benchmark::DoNotOptimize(mixer->UpdatePose(1.0f / 60.0f));
    }
}
BENCHMARK(MixFourChildren);

}  // namespace

BENCHMARK_MAIN();
