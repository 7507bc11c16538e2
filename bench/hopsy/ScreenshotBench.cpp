// The hopping game's capture at every death and completed level, headless, on the default
// 1080x1920 screen, with the game in play:
//   Screenshot_Floor:   one frame of the bot's play, which captures only at its own deaths
//                       and completed levels (a few in a thousand frames);
//   Screenshot_AtDeath: one frame of play that starts the screenshot sequence as a death or a
//                       completed level does (ServicesManager::CreateScreenshot) and captures
//                       at its end;
//   Screenshot_AtDeathRepainted: the same while the camera's background changes every frame,
//                       so that every capture paints the whole picture again.
// Budget: a frame with a capture stays within 1.1x the floor, one that repaints within 1 ms of
// it, and neither takes a new page of memory once the first capture has been made (counter
// page_faults per frame, from the process's minor page faults).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/core/DemoMode.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsComponents.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/ShareManager.h"
#include "tests/support/GameHarness.h"

namespace {

long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

enum class Capture { None, AtDeath, Repainted };

void Screenshot(benchmark::State& state, Capture capture) {
    cat::RegisterAdsComponents();
    Tidewell::RegisterHopsyComponents();
    eng::DemoMode::requested = true;
    eng::test::GameHarness h;
    h.LoadScene("Hopsy_Ingame");
    h.RunFor(2.0f);  // settled: the first platforms made, the ball bouncing
    Tidewell::ServicesManager::CreateScreenshot();
    h.Step();  // the first capture sizes the picture
    auto* share = Tidewell::ServicesManager::Instance ? Tidewell::ServicesManager::Instance->ShareManager() : nullptr;
    if (!share || !share->Screenshot()) {
        state.SkipWithError("no screenshot after a capture: the services are missing from Hopsy_Ingame");
        return;
    }
    int frame = 0;
    const long faultsBefore = MinorPageFaults();
    for (auto _ : state) {
        // The camera is looked up each frame: the bot's next attempt loads the scene again.
        eng::Camera* camera = eng::Camera::main();
        if (capture == Capture::Repainted && camera)
            camera->backgroundColor = ++frame % 2 ? eng::Color(0.2f, 0.4f, 0.6f, 1) : eng::Color(0.6f, 0.4f, 0.2f, 1);
        if (capture != Capture::None) Tidewell::ServicesManager::CreateScreenshot();
        h.Step();
    }
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(MinorPageFaults() - faultsBefore),
                                                       benchmark::Counter::kAvgIterations);
    eng::DemoMode::requested = false;
}

void Screenshot_Floor(benchmark::State& state) { Screenshot(state, Capture::None); }
void Screenshot_AtDeath(benchmark::State& state) { Screenshot(state, Capture::AtDeath); }
void Screenshot_AtDeathRepainted(benchmark::State& state) { Screenshot(state, Capture::Repainted); }

}  // namespace

BENCHMARK(Screenshot_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(Screenshot_AtDeath)->Unit(benchmark::kMicrosecond);
BENCHMARK(Screenshot_AtDeathRepainted)->Unit(benchmark::kMicrosecond);
