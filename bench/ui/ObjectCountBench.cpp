// How a headless frame's cost grows with plain (non-UI) objects: 16 … 16,384 objects with one
// quiet component each, with and without one canvas holding a small menu, with and without a
// per-frame callback on each plain object. With a canvas, the frame must stay flat in the
// plain-object count: the UI work touches only the canvas's own tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace eng;

class Still : public Behaviour {
    PAW_COMPONENT(Still)
};

class Busy : public Behaviour {
    PAW_COMPONENT(Busy)
    int ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

void AddMenu(test::GameHarness& h) {
    h.Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = h.Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {480, 800};
    for (int i = 0; i < 8; ++i) {
        GameObject* button = h.Create("Button" + std::to_string(i));
        button->transform().SetParent(&canvas->transform(), false);
        auto* rt = button->AddComponent<RectTransform>();
        rt->anchoredPosition({static_cast<float>(i * 55 - 190), -350});
        rt->sizeDelta({50, 50});
        button->AddComponent<Image>();
    }
}

// Arguments: plain objects, canvas (0/1), per-frame callback on the plain objects (0/1).
void FrameByObjectCount(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    const bool withCanvas = state.range(1) != 0;
    const bool withUpdate = state.range(2) != 0;
    test::GameHarness h;
    h.platform().SetScreenSize(1080, 1920, 480);
    for (int i = 0; i < objects; ++i) {
        GameObject* go = h.Create("Plain");
        if (withUpdate)
            go->AddComponent<Busy>();
        else
            go->AddComponent<Still>();
    }
    if (withCanvas) AddMenu(h);
    h.Step(2);
    for (auto _ : state) h.Step();
    state.SetLabel(std::string(withCanvas ? "one canvas" : "no canvas") + (withUpdate ? ", Update on each" : ""));
}
BENCHMARK(FrameByObjectCount)
    ->ArgNames({"objects", "canvas", "update"})
    ->ArgsProduct({benchmark::CreateRange(16, 16384, 4), {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
