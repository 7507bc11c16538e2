// A courtyard frame, headless, with the sky turning and the carousel running with the cat on it
// (the ride is taken again every four seconds, outside the timing, so its clip never ends).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "game/GameComponents.h"
#include "game/movement/PlayerMove.h"
#include "game/world/SkyManager.h"
#include "game/world/ThemeEnterControl.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kFramesPerRide = 240;

void OutSceneSkyAndCarousel(benchmark::State& state) {
    eng::test::GameHarness h;
    cat::RegisterGameComponents();
    h.LoadScene("OutScene");
    h.RunFor(1);
    auto* carousel = eng::GameObject::Find("ThemeRides/Carousel")->GetComponent<cat::ThemeEnterControl>();
    auto* sky = eng::FindObjectOfType<cat::SkyManager>();
    carousel->MoveSet = eng::FindObjectOfType<cat::PlayerMove>();
    int frame = kFramesPerRide;
    bool riding = true;
    const float skyBefore = sky->currentValue;
    for (auto _ : state) {
        if (frame == kFramesPerRide) {
            state.PauseTiming();
            carousel->PutBack();
            carousel->Enter();
            frame = 0;
            state.ResumeTiming();
        }
        h.Step();
        ++frame;
        if (frame == kFramesPerRide / 2) riding = riding && carousel->IsPlay && carousel->AniSet->isPlaying();
    }
    const bool turning = sky->currentValue != skyBefore;
    if (!riding || !turning) return state.SkipWithError(!riding ? "the cat is not riding the carousel" : "the sky stood still");
    state.SetLabel("cat riding, sky turning");
}
BENCHMARK(OutSceneSkyAndCarousel)->Unit(benchmark::kMicrosecond);

}  // namespace

// The program's main is in RestyleBench.cpp, beside it.

