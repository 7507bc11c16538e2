#include "app/WindowedRun.h"

#include <cstdio>

#include "app/InputSession.h"
#include "app/NavDebugOverlay.h"
#include "app/ProgramSetup.h"
#include "app/SceneChangeDriver.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/App.h"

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
    if (m_window.fullscreen) arguments.push_back("--fullscreen");
    if (m_window.vsync) arguments.push_back("--vsync");
    std::string error;
    if (!window.ParseArguments(arguments, error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 2;
    }
    if (m_options.frames) window.frames = *m_options.frames;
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
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    if (m_options.changeScenesEvery) SceneChangeDriver::Install(app, *m_options.changeScenesEvery);
    // Devices before the first scene: a scene that records at once must find its microphone.
    eng::InstallSdlAudio(app, eng::SdlAudioOptions{.micFile = m_options.micFile, .loopMicFile = false});
    input.Install(app);
    NavDebugOverlay::Install(app);  // the N key shows the navigation mesh and the agents' paths
    if (!ProgramSetup::LoadFirstScene(app, m_options.scene)) return 1;
    const int code = eng::RunWindowed(app, window);
    // The recording is written however the run ended, Ctrl-C included.
    const bool recorded = input.Finish(app, error);
    if (!recorded) std::fprintf(stderr, "pawvella: %s\n", error.c_str());
    if (eng::StopSignal::Received()) return eng::StopSignal::ExitCode();
    if (!recorded) return code != 0 ? code : 1;
    return code;
}

#else

bool WindowedRun::Available() { return false; }

int WindowedRun::Run() {
    std::fprintf(stderr, "pawvella: this build has no window backend\n");
    return 1;
}

#endif

}  // namespace app
