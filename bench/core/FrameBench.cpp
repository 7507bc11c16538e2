// The cost of the frame loop itself: an empty frame with many components, and resuming a
// sequence that waits a frame.
#include <benchmark/benchmark.h>

#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace {

// A behaviour with no per-frame callbacks, as most of a scene's components are.
class Quiet : public eng::Behaviour {
    PAW_COMPONENT(Quiet)
};

// One with an Update, to price the opt-in list walk.
class Ticking : public eng::Behaviour {
    PAW_COMPONENT(Ticking)
    int ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

template <class T>
void FrameWithComponents(benchmark::State& state) {
    eng::test::GameHarness h;
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* go = eng::GameObject::Create("object");
        for (int c = 0; c < 10; ++c) go->AddComponent<T>();
    }
    h.Step();
    for (auto _ : state) h.Step();
    state.SetLabel("1000 components");
}
BENCHMARK_TEMPLATE(FrameWithComponents, Quiet)->Name("EmptyFrame/1000QuietComponents");
BENCHMARK_TEMPLATE(FrameWithComponents, Ticking)->Name("EmptyFrame/1000UpdatingComponents");

eng::Co WaitEveryFrame() {
    for (;;) co_await eng::Wait::NextFrame();
}

void CoroutineResume(benchmark::State& state) {
    eng::test::GameHarness h;
    auto* host = eng::GameObject::Create("host")->AddComponent<Quiet>();
    const int count = 1000;
    for (int i = 0; i < count; ++i) host->StartCoroutine(WaitEveryFrame());
    eng::App& app = h.app();
    for (auto _ : state) {
        app.time().frameCount++;
        app.coroutines().ResumeFrameWaits();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("per item: one resume");
}
BENCHMARK(CoroutineResume);

}  // namespace

BENCHMARK_MAIN();
