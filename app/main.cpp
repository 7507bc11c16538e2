// pawvella: the desktop game, its headless runs and its tools.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"
#include "app/ProgramSetup.h"
#include "app/RepeatCommand.h"
#include "app/WindowedRun.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "repeat") {
        return app::RunRepeatCommand(argc - 1, argv + 1);
    }
    CLI::App cli{"Pawvella: a cat that repeats what you say.\nTools: pawvella repeat --help"};
    app::RunOptions options;
    app::WindowSettings window;
    bool headless = false;
    int frames = 0;
    float seconds = 0;
    uint32_t seed = 0;
    cli.add_flag("--headless", headless, "run without a window, on the virtual clock");
    auto* framesOption = cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::PositiveNumber);
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "stop after this much game time (headless)")->check(CLI::PositiveNumber);
    cli.add_option("--scene", options.scene, "start in this scene instead of the first one");
    auto* seedOption = cli.add_option("--seed", seed, "seed of the random generator");
    cli.add_flag("--dump", options.dump, "print the scene tree with every component's fields at the end (headless)");
    cli.add_flag("--deny-mic", options.denyMic, "answer the microphone permission prompt with no");
    cli.add_option("--mic", options.micFile, "the microphone hears this WAV file (real time in the window)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", window.screenshot, "render --frames N frames and write the last one to this PNG");
    cli.add_option("--safe-area", window.safeArea, "simulate a notch: the safe area as x,y,w,h in pixels");
    cli.add_option("--size", window.size, "window size as WxH");
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    cli.add_flag("--vsync", window.vsync, "pace frames by the display instead of the target frame rate");
    // Input scripts: replay one, record the run's input as one.
    cli.add_option("--input", options.inputFile, "replay this input script (JSON: events at frames)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.recordFile, "write what the player did to this input script when the run ends");
    cli.footer(app::ProgramSetup::EnvironmentHelp());
    CLI11_PARSE(cli, argc, argv);

    if (*framesOption) options.frames = frames;
    if (*secondsOption) options.seconds = seconds;
    if (*seedOption) options.seed = seed;
    app::ProgramSetup::RegisterEverything();

    if (!headless) {
        if (HasDisplay() && app::WindowedRun::Available()) return app::WindowedRun(options, window).Run();
        if (!window.screenshot.empty()) {
            std::fprintf(stderr, "pawvella: --screenshot needs a display (try xvfb-run)\n");
            return 2;
        }
        std::printf(HasDisplay() ? "This build has no window backend: running headless.\n"
                                 : "No display found: running headless.\n");
    }
    return app::HeadlessRun(options).Run();
}
