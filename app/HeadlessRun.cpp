#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/InputSession.h"
#include "app/ProgramSetup.h"
#include "app/SceneChangeDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebService.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/SceneSerializer.h"
#include "game/startup/LoadingSceneManager.h"

namespace app {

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
    ProgramSetup::UseHeadlessMicrophone(m_options.micFile);
    app.scenes().sceneLoadFailed.Subscribe([this](const std::string&, const std::string& reason) {
        if (m_loadFailure.empty()) m_loadFailure = reason;
    });
    if (!m_options.world.Apply(app, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    if (m_options.changeScenesEvery) SceneChangeDriver::Install(app, *m_options.changeScenesEvery);
    input.Install(app);
    if (!ProgramSetup::LoadFirstScene(app, m_options.scene)) return 1;

    const float dt = config.frameDeltaTime;
    int frames = m_options.frames.value_or(
        static_cast<int>(std::ceil(m_options.seconds.value_or(3.0f) / dt - 1e-4f)));
    // Unless told how long to run, a replay runs to the script's last event and one frame past it.
    if (!m_options.frames && !m_options.seconds) frames = std::max(frames, input.lastScriptFrame() + 1);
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
    const bool dumped = !m_options.dump || WriteDump(app);
    std::fprintf(stderr, "headless run %s after %d frames in \"%s\"\n",
                 eng::StopSignal::Received() ? "stopped by a signal" : "ended", eng::Time::frameCount(),
                 eng::SceneManager::GetActiveScene().name().c_str());
    if (eng::StopSignal::Received()) return eng::StopSignal::ExitCode();
    return dumped ? 0 : 1;
}

bool HeadlessRun::WriteDump(eng::App& app) const {
    // The scene and the objects that survive scene loads.
    const std::string dump =
        eng::SceneSerializer::Dump(eng::SceneManager::GetActiveScene(), app.scenes().dontDestroyScene()) + "\n";
    if (m_options.dumpFile.empty()) {
        std::fputs(dump.c_str(), stdout);
        return std::fflush(stdout) == 0;
    }
    std::string error;
    if (eng::AtomicFile::Write(m_options.dumpFile, dump, &error)) return true;
    std::fprintf(stderr, "pawvella: cannot write --dump: %s\n", error.c_str());
    return false;
}

// The loading manager is looked up when the scene changes, never per frame.
void HeadlessRun::ReportProgress(eng::App&) {
    cat::LoadingSceneManager* loader = m_loader.get();
    if (!loader || !loader->LoadingProgressBar) return;
    int percent = static_cast<int>(std::lround(loader->LoadingProgressBar->fillAmount() * 100));
    if (percent == m_lastPercent || (percent % 10 != 0 && percent != 100)) return;
    m_lastPercent = percent;
    std::string bar(static_cast<size_t>(percent / 5), '#');
    bar.resize(20, '-');
    std::fprintf(stderr, "loading [%s] %3d%%\n", bar.c_str(), percent);
}

void HeadlessRun::ReportScene(eng::App&) {
    const std::string& name = eng::SceneManager::GetActiveScene().name();
    if (name == m_lastScene) return;
    m_lastScene = name;
    m_loader = eng::FindObjectOfType<cat::LoadingSceneManager>();
    std::fprintf(stderr, "scene \"%s\" at frame %d\n", name.c_str(), eng::Time::frameCount());
}

}  // namespace app
