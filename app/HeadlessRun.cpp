#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/InputSession.h"
#include "app/ProgramSetup.h"
#include "app/RunReports.h"
#include "app/SceneChangeDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebService.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "game/startup/LoadingSceneManager.h"

namespace app {

namespace {

// Unless told how long to run: 3 s, and long enough for the input script to play out and for the
// cat to hear the --mic file and repeat what it heard.
int FrameCount(const RunOptions& options, const InputSession& input, float dt) {
    if (options.frames) return *options.frames;
    int frames = static_cast<int>(std::ceil(options.seconds.value_or(3.0f) / dt - 1e-4f));
    if (options.seconds) return frames;
    frames = std::max(frames, input.lastScriptFrame() + 1);
    if (options.micSeconds > 0) frames = std::max(frames, static_cast<int>(std::ceil((options.micSeconds + 8) / dt)));
    return frames;
}

}  // namespace

int HeadlessRun::Run() {
    auto started = std::chrono::steady_clock::now();
    InputSession input;
    std::string error;
    if (!input.Prepare(m_options.inputFile, m_options.recordFile, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    eng::AppConfig config = ProgramSetup::MakeConfig(true, m_options.seed);
    eng::App app(config);
    ProgramSetup::ConfigurePlatform(app, m_options.denyMic);
    m_options.screen.Apply(app);
    ProgramSetup::UseHeadlessMicrophone(m_options.micFile);
    app.scenes().sceneLoadFailed.Subscribe([this](const std::string&, const std::string& reason) {
        if (m_loadFailure.empty()) m_loadFailure = reason;
    });
    if (!m_options.world.Apply(app, error)) {
        std::fprintf(stderr, "pawvella: %s (see pawvella --help)\n", error.c_str());
        return 2;
    }
    if (m_options.showFps) ProgramSetup::ShowFrameRate(app);
    if (m_options.changeScenesEvery) SceneChangeDriver::Install(app, *m_options.changeScenesEvery);
    input.Install(app);
    RunReports reports(!m_options.micFile.empty(), m_options.autoplay);
    const std::string first = ProgramSetup::FirstSceneName(app, m_options.scene, input.scriptScene());
    const float dt = config.frameDeltaTime;
    const int frames = FrameCount(m_options, input, dt);
    std::fprintf(stderr, "headless run from \"%s\" for %d frames (%.2f s of game time)\n", first.c_str(), frames,
                 frames * dt);
    if (!ProgramSetup::LoadFirstScene(app, first)) return 1;
    input.StartedIn(first);

    bool reportedMainTime = false;
    ReportScene(app);
    for (int i = 0; i < frames && !app.quitRequested() && m_loadFailure.empty() && !eng::StopSignal::Received(); ++i) {
        // Downloads end within the frame that follows them, as fast as the network allows.
        eng::WebService::Current().WaitForTransfers();
        app.Step();
        ReportScene(app);
        ReportProgress(app);
        if (!reportedMainTime && m_lastScene == "MainScene") {
            reportedMainTime = true;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::fprintf(stderr, "reached MainScene at frame %d (%.2f s of game time, %.1f ms of wall time)\n",
                         eng::Time::frameCount(), eng::Time::timeAsDouble(), ms);
        }
    }
    if (!input.Finish(app, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    if (!m_loadFailure.empty()) {
        std::fprintf(stderr, "pawvella: %s\nheadless run stopped at frame %d in \"%s\"\n", m_loadFailure.c_str(),
                     eng::Time::frameCount(), eng::SceneManager::GetActiveScene().name().c_str());
        return 1;
    }
    const bool dumped = !m_options.dump || ProgramSetup::WriteDump(app, m_options.dumpFile);
    std::fprintf(stderr, "headless run %s after %d frames in \"%s\"\n",
                 eng::StopSignal::Received() ? "stopped by a signal" : "ended", eng::Time::frameCount(),
                 eng::SceneManager::GetActiveScene().name().c_str());
    if (eng::StopSignal::Stopping()) return eng::StopSignal::ExitCode();
    return dumped ? 0 : 1;
}

// The loading manager is looked up when the scene changes, never per frame.
void HeadlessRun::ReportProgress(eng::App&) {
    cat::LoadingSceneManager* loader = m_loader.get();
    if (!loader || !loader->LoadingProgressBar) return;
    int percent = static_cast<int>(std::lround(loader->LoadingProgressBar->fillAmount() * 100));
    // A fill of 0.304 rounds to 30 and prints; 0.312 rounds to 31 and is skipped without changing
    // m_lastPercent.
    if (percent == m_lastPercent || (percent % 10 != 0 && percent != 100)) return;
    m_lastPercent = percent;
    // Each '#' stands for 5 percent of 20 places: 30 gives six '#' and fourteen '-'.
    std::string bar(static_cast<size_t>(percent / 5), '#');
    bar.resize(20, '-');
    std::fprintf(stderr, "loading [%s] %3d%%\n", bar.c_str(), percent);
}

void HeadlessRun::ReportScene(eng::App&) {
    const std::string& name = eng::SceneManager::GetActiveScene().name();
    // m_lastScene starts empty, so the call before the loop reports the scene the run began in.
    if (name == m_lastScene) return;
    m_lastScene = name;
    m_loader = eng::FindObjectOfType<cat::LoadingSceneManager>();
    std::fprintf(stderr, "scene \"%s\" at frame %d\n", name.c_str(), eng::Time::frameCount());
}

}  // namespace app
