// Cost of the user interface per frame, headless: laying out a menu of the voice panel's size
// (ten toggles of four elements each plus buttons), the pointer-over-UI test the game asks every
// touch, a whole frame with the event system, and building the draw list (desktop only).
#include <benchmark/benchmark.h>

#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFrameBuilder.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace eng;

GameObject* Element(test::GameHarness& h, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = h.Create("Element");
    go->transform().SetParent(&parent->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition(position);
    rt->sizeDelta(size);
    return go;
}

// The menu that all the benchmarks here share, built anew for each run. The harness is a member,
// so it is ready before the constructor body runs and keeps every object alive as long as the
// Menu.
struct Menu {
    Menu() {
        // The screen size is set before the canvas exists, so the canvas is scaled for this size
        // from its first frame.
        h.platform().SetScreenSize(1080, 1920, 480);
        h.Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = h.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {480, 800};
        GameObject* panel = Element(h, canvas, {0, 0}, {420, 470});
        panel->AddComponent<Image>();
        for (int i = 0; i < 10; ++i) {
            // Two columns at x = -95 and 95, five rows from y = 150 down in steps of 70. For i = 7
            // that is x = 95 and y = 150 - 3 * 70 = -60. The integer division i / 2 is what pairs
            // the toggles into rows.
            GameObject* row = Element(h, panel, {static_cast<float>(i % 2 * 190 - 95), static_cast<float>(150 - i / 2 * 70)}, {176, 58});
            row->AddComponent<Image>();
            row->AddComponent<Toggle>();
            // The inner images and the label refuse pointer hits, which leaves the row's own image
            // to take them for the toggle.
            Element(h, row, {-60, 0}, {34, 34})->AddComponent<Image>()->raycastTarget = false;
            Element(h, row, {-60, 0}, {22, 22})->AddComponent<Image>()->raycastTarget = false;
            auto* label = Element(h, row, {20, 0}, {120, 40})->AddComponent<Text>();
            label->text = "Voice " + std::to_string(i);
            label->raycastTarget = false;
        }
        for (int i = 0; i < 6; ++i) {
            // Six buttons run from x = -175 to 175, 70 apart and 60 wide, below the panel's lower
            // edge at -235.
            GameObject* button = Element(h, canvas, {static_cast<float>(i * 70 - 175), -350}, {60, 60});
            button->AddComponent<Image>();
            button->AddComponent<Button>();
        }
        // One frame runs up front to keep first-frame work out of the timed loops.
        h.Step();
    }
    test::GameHarness h;
};

void BM_LayoutAll(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) UiLayout::LayoutAll();
}
BENCHMARK(BM_LayoutAll);

void BM_IsPointerOverGameObject(benchmark::State& state) {
    Menu menu;
    auto& input = menu.h.app().Service<InputService>();
    // The touch goes down in the middle of the 1080 x 1920 screen. The step after it lets the
    // frame take the touch in before the first query, and with no further frames each query sees
    // the same state.
    input.TouchDown(0, {540, 960});
    menu.h.Step();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::current()->IsPointerOverGameObject(0));
}
BENCHMARK(BM_IsPointerOverGameObject);

// No touch is down, so this is the frame cost of an idle menu.
void BM_FrameWithMenu(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) menu.h.Step();
}
BENCHMARK(BM_FrameWithMenu);

// No frame runs between builds, so each one works on the same unchanged menu.
void BM_BuildDrawList(benchmark::State& state) {
    Menu menu;
    UiFrameBuilder::Build();  // bakes the font atlases once
    for (auto _ : state) benchmark::DoNotOptimize(UiFrameBuilder::Build());
}
BENCHMARK(BM_BuildDrawList);

}  // namespace

BENCHMARK_MAIN();
