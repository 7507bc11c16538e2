#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/InputSession.h"
#include "app/ProgramSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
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
    input.Install(app);
    if (!ProgramSetup::LoadFirstScene(app, m_options.scene)) return 1;

    const float dt = config.frameDeltaTime;
    int frames = m_options.frames.value_or(
        static_cast<int>(std::ceil(m_options.seconds.value_or(3.0f) / dt - 1e-4f)));
    // Unless told how long to run, a replay runs to the script's last event and one frame past it.
    if (!m_options.frames && !m_options.seconds) frames = std::max(frames, input.lastScriptFrame() + 1);
    bool reportedMainTime = false;
    ReportScene(app);
    for (int i = 0; i < frames && !app.quitRequested(); ++i) {
        app.Step();
        ReportScene(app);
        ReportProgress(app);
        if (!reportedMainTime && m_lastScene == "MainScene") {
            reportedMainTime = true;
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::printf("reached MainScene at frame %d (%.2f s of game time, %.1f ms of wall time)\n",
                        eng::Time::frameCount(), eng::Time::timeAsDouble(), ms);
        }
    }
    if (!input.Finish(app, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    if (m_options.dump) std::printf("%s\n", eng::SceneSerializer::Dump(eng::SceneManager::GetActiveScene()).c_str());
    std::printf("headless run ended after %d frames in \"%s\"\n", eng::Time::frameCount(),
                eng::SceneManager::GetActiveScene().name().c_str());
    std::fflush(stdout);
    return 0;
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
    std::printf("loading [%s] %3d%%\n", bar.c_str(), percent);
}

void HeadlessRun::ReportScene(eng::App&) {
    const std::string& name = eng::SceneManager::GetActiveScene().name();
    if (name == m_lastScene) return;
    m_lastScene = name;
    m_loader = eng::FindObjectOfType<cat::LoadingSceneManager>();
    std::printf("scene \"%s\" at frame %d\n", name.c_str(), eng::Time::frameCount());
}

}  // namespace app
