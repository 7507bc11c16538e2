#include "app/WindowedRun.h"

#include <cstdio>

#include "app/InputSession.h"
#include "app/NavDebugOverlay.h"
#include "app/ProgramSetup.h"
#include "app/RunReports.h"
#include "app/SceneChangeDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#ifdef PAW_HAVE_SDL
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowOptions.h"
#endif

namespace app {

#ifdef PAW_HAVE_SDL

namespace {

// The first scene is loaded before the window opens, and the start screen records the screen's
// safe area as it finds it: give it the window's size and simulated notch from the start, so that
// what it records is what the player sees (the window corrects the size once it is open).
void PresetScreen(eng::App& app, const eng::WindowOptions& window) {
    auto& platform = app.Service<eng::PlatformService>();
    if (!window.fullscreen) platform.SetScreenSize(window.width, window.height, platform.screen.dpi);
    if (window.safeArea) platform.SetSafeArea(*window.safeArea);
}

// How long the run lasts, for its first line.
std::string Length(const eng::WindowOptions& window) {
    char text[64];
    if (window.frames > 0)
        std::snprintf(text, sizeof text, " for %d frame%s", window.frames, window.frames == 1 ? "" : "s");
    else if (window.seconds > 0)
        std::snprintf(text, sizeof text, " for %g s", window.seconds);
    else
        return " until the window is closed";
    return text;
}

}  // namespace

bool WindowedRun::Available() { return true; }

int WindowedRun::Run() {
    eng::WindowOptions window;
    std::vector<std::string> arguments;
    auto pass = [&](const char* flag, const std::string& value) {
        if (value.empty()) return;
        arguments.push_back(flag);
        arguments.push_back(value);
    };
    pass("--screenshot", m_window.screenshot);
    pass("--safe-area", m_window.safeArea);
    pass("--size", m_window.size);
    pass("--gl", m_window.gl);
    if (m_window.fullscreen) arguments.push_back("--fullscreen");
    if (m_window.vsync) arguments.push_back("--vsync");
    if (m_window.clearOnly) arguments.push_back("--clear-only");
    std::string error;
    if (!window.ParseArguments(arguments, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 2;
    }
    if (m_options.frames) window.frames = *m_options.frames;
    if (m_options.seconds) window.seconds = *m_options.seconds;
    if (!window.screenshotPath.empty() && window.frames <= 0) {
        std::fprintf(stderr, "pawvella: --screenshot needs --frames N\n");
        return 2;
    }
    InputSession input;
    if (!input.Prepare(m_options.inputFile, m_options.recordFile, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    eng::AppConfig config = ProgramSetup::MakeConfig(false, m_options.seed);
    eng::App app(config);
    ProgramSetup::ConfigurePlatform(app, m_options.denyMic);
    PresetScreen(app, window);
    if (!m_options.world.Apply(app, error)) {
        std::fprintf(stderr, "pawvella: %s (see pawvella --help)\n", error.c_str());
        return 2;
    }
    if (m_options.showFps) ProgramSetup::ShowFrameRate(app);
    if (m_options.changeScenesEvery) SceneChangeDriver::Install(app, *m_options.changeScenesEvery);
    // Devices before the first scene: a scene that records at once must find its microphone.
    eng::InstallSdlAudio(app, eng::SdlAudioOptions{.micFile = m_options.micFile, .loopMicFile = false});
    input.Install(app);
    NavDebugOverlay::Install(app);  // the N key shows the navigation mesh and the agents' paths
    RunReports reports(!m_options.micFile.empty(), m_options.autoplay);
    const std::string first = ProgramSetup::FirstSceneName(app, m_options.scene, input.scriptScene());
    std::fprintf(stderr, "window run from \"%s\"%s\n", first.c_str(), Length(window).c_str());
    if (!ProgramSetup::LoadFirstScene(app, first)) return 1;
    input.StartedIn(first);
    const int code = eng::RunWindowed(app, window);
    // The recording and the dump are written however the run ended, Ctrl-C included.
    const bool recorded = input.Finish(app, error);
    if (!recorded) std::fprintf(stderr, "pawvella: %s\n", error.c_str());
    const bool dumped = !m_options.dump || ProgramSetup::WriteDump(app, m_options.dumpFile);
    std::fprintf(stderr, "window run %s after %d frames in \"%s\"\n",
                 eng::StopSignal::Received() ? "stopped by a signal" : "ended", eng::Time::frameCount(),
                 eng::SceneManager::GetActiveScene().name().c_str());
    if (eng::StopSignal::Stopping()) return eng::StopSignal::ExitCode();
    if (code != 0) return code;
    return recorded && dumped ? 0 : 1;
}

#else

bool WindowedRun::Available() { return false; }

int WindowedRun::Run() {
    std::fprintf(stderr, "pawvella: this build has no window backend\n");
    return 1;
}

#endif

}  // namespace app
