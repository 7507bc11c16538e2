// Headless start to the main scene: a new App, the first scene, the loading scene and its bar,
// until "MainScene" is active. This is what a player waits for, less the window.
//   StartToMainSceneProcess: the whole program, `pawvella --headless` from its spawn to the
//   moment it reports the frame that first shows "MainScene", timed in pairs beside
//   startup_floor, a program that links the same libraries and does nothing (spawn to exit; one
//   of each per iteration, so the machine's load weighs on both). The run stops at that frame.
//   Counters: "startMs" and "floorMs" the median wall times, "ratio" their quotient (budget: at
//   most 1.5); "processMs" the median of the whole run to its exit (the scene's teardown and,
//   when settings changed, the store's sync to disk, which no start waits for) and
//   "startCpuMs", "floorCpuMs" the median CPU times of the two whole processes.
//   HeadlessStartToMainScene: the same flow inside this process (no loader, no exit).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/TimedProcess.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameComponents.h"
#include "tests/support/GameHarness.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The frame at which a headless run first shows "MainScene", from the run's own report.
std::optional<int> MainSceneFrame(const std::string& report) {
    const std::string mark = "reached MainScene at frame ";
    const size_t at = report.find(mark);
    if (at == std::string::npos) return std::nullopt;
    return std::atoi(report.c_str() + at + mark.size());
}

// The children keep their data in a folder of their own, never the player's.
class ScratchData {
public:
    ScratchData() : m_folder(eng::DataFolder::MakeTempDir("pawvella-startup-bench")) {
        if (const char* was = std::getenv("XDG_DATA_HOME")) m_was = was;
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~ScratchData() {
        if (m_was) setenv("XDG_DATA_HOME", m_was->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::optional<std::string> m_was;
};

void StartToMainSceneProcess(benchmark::State& state) {
    const std::string pawvella = (bench::ProgramFolder() / "pawvella").string();
    const std::string floor = (bench::ProgramFolder() / "startup_floor").string();
    for (const std::string& program : {pawvella, floor})
        if (!std::filesystem::exists(program)) return state.SkipWithError(("no program at " + program).c_str());
    ScratchData data;
    const std::string report = (data.folder() / "report.txt").string();  // of the first run
    // A first run finds the frame (and warms the file cache for both programs).
    if (!bench::RunProcess({pawvella, "--headless", "--frames", "200"}, report).ok)
        return state.SkipWithError("pawvella --headless failed");
    const std::optional<int> frame = MainSceneFrame(ReadText(report));
    if (!frame) return state.SkipWithError("the headless run never reached MainScene");
    bench::RunProcess({floor});
    const std::vector<std::string> start = {pawvella, "--headless", "--frames", std::to_string(*frame)};

    std::vector<double> startMs, processMs, floorMs, startCpuMs, floorCpuMs;
    for (auto _ : state) {
        const bench::ProcessRun game = bench::RunProcessUntilMark(start, "reached MainScene");
        const bench::ProcessRun stub = bench::RunProcess({floor});
        if (!game.ok || !game.markMs) return state.SkipWithError("pawvella did not reach MainScene");
        if (!stub.ok) return state.SkipWithError("startup_floor failed");
        startMs.push_back(*game.markMs);
        processMs.push_back(game.wallMs);
        floorMs.push_back(stub.wallMs);
        startCpuMs.push_back(game.cpuMs);
        floorCpuMs.push_back(stub.cpuMs);
    }
    state.counters["startMs"] = Median(startMs);
    state.counters["processMs"] = Median(processMs);
    state.counters["floorMs"] = Median(floorMs);
    state.counters["startCpuMs"] = Median(startCpuMs);
    state.counters["floorCpuMs"] = Median(floorCpuMs);
    state.counters["ratio"] = Median(startMs) / Median(floorMs);
    state.SetLabel("to frame " + std::to_string(*frame));
}
// The smoke run (PAWVELLA_BENCH_SMOKE) proves the pair still runs, once.
const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;
BENCHMARK(StartToMainSceneProcess)->Iterations(kSmoke ? 1 : 41)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeadlessStartToMainScene(benchmark::State& state) {
    cat::RegisterGameComponents();
    for (auto _ : state) {
        eng::test::GameHarness h;
        h.LoadScene("StartScene");
        bool reached = h.RunUntil([] { return eng::SceneManager::GetActiveScene().name() == "MainScene"; }, 5);
        if (!reached) state.SkipWithError("MainScene was not reached");
    }
}
BENCHMARK(HeadlessStartToMainScene)->Unit(benchmark::kMillisecond);

// One headless frame of the main scene once it has settled: the game's logic, the UI
// layout and hit-test, the audio mix and the null renderer's visibility pass.
void SettledSceneFrame(benchmark::State& state, const char* scene) {
    cat::RegisterGameComponents();
    eng::test::GameHarness h;
    h.LoadScene(scene);
    h.Step(5);
    for (auto _ : state) h.Step();
}
BENCHMARK_CAPTURE(SettledSceneFrame, MainScene, "MainScene")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
