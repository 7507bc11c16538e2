// A frame of the village, headless, with its twenty wild animals (budget 0.25 ms median):
//   VillageFrame/SomeOutOfView:  the cat's own camera after 7 s, when the animals it does not see
//                                have been switched off (counter "animalsOn": how many still run)
//   VillageFrame/EveryAnimalSeen: the same village seen from high above, every animal on, roaming
#include <benchmark/benchmark.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/scenepack/AnimalsAI.h"
#include "tests/support/GameHarness.h"

namespace {

int AnimalsOn() { return static_cast<int>(eng::FindObjectsOfType<cat::scenepack::AnimalsAI>().size()); }

void Measure(benchmark::State& state, eng::test::GameHarness& h) {
    for (auto _ : state) h.Step();
    state.counters["animalsOn"] = AnimalsOn();
    state.counters["animals"] =
        static_cast<double>(eng::FindObjectsOfType<cat::scenepack::AnimalsAI>(true).size());
}

void VillageFrame_SomeOutOfView(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("Village");
    h.RunFor(7);  // the unseen animals have had their 5 s
    if (AnimalsOn() >= 20) return state.SkipWithError("every animal is in view");
    Measure(state, h);
}
BENCHMARK(VillageFrame_SomeOutOfView)->Unit(benchmark::kMicrosecond);

void VillageFrame_EveryAnimalSeen(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("Village");
    eng::Camera* camera = eng::Camera::main();
    camera->GetComponent<eng::VirtualCamera>()->enabled(false);
    camera->fieldOfView = 90;
    camera->transform().position(eng::Vector3{0, 90, -10});
    camera->transform().rotation(eng::Quaternion::Euler(90, 0, 0));
    h.RunFor(9);  // every animal has idled its 8 s and roams
    if (AnimalsOn() != 20) return state.SkipWithError("not every animal is on");
    Measure(state, h);
}
BENCHMARK(VillageFrame_EveryAnimalSeen)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
