// pawvella: the desktop game, its headless runs and its tools.
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"
#include "app/NavBakeCommand.h"
#include "app/OptionValue.h"
#include "app/ProgramSetup.h"
#include "app/RepeatCommand.h"
#include "app/WindowedRun.h"
#include "engine/core/DemoMode.h"
#include "engine/platform/StopSignal.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A command line the program cannot follow: one line naming the problem, exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "pawvella: %s (see pawvella --help)\n", message.c_str());
    return 2;
}

// Options whose values are checked after parsing, with the program's own messages.
struct OptionTexts {
    std::string frames, seconds, seed, changeScenes;
};

// Empty when every given value is one the run can use.
std::string CheckValues(const OptionTexts& texts, CLI::App& cli, app::RunOptions& options) {
    std::string error;
    if (cli.count("--frames")) {
        auto frames = app::OptionValue::WholeNumber("--frames", texts.frames, 1, std::numeric_limits<int>::max(), error);
        if (!frames) return error;
        options.frames = static_cast<int>(*frames);
    }
    if (cli.count("--seconds")) {
        // A day of game time is far more than any run needs, and keeps the frame count in range.
        auto seconds = app::OptionValue::PositiveNumber("--seconds", texts.seconds, "seconds", error);
        if (!seconds) return error;
        if (*seconds > 86400) return "--seconds needs a number of seconds above 0 and at most 86400 (not \"" + texts.seconds + "\")";
        options.seconds = static_cast<float>(*seconds);
    }
    if (cli.count("--seed")) {
        auto seed = app::OptionValue::WholeNumber("--seed", texts.seed, 0, std::numeric_limits<uint32_t>::max(), error);
        if (!seed) return error;
        options.seed = static_cast<uint32_t>(*seed);
    }
    if (cli.count("--change-scenes")) {
        auto every = app::OptionValue::PositiveNumber("--change-scenes", texts.changeScenes, "seconds", error);
        if (!every) return error;
        options.changeScenesEvery = static_cast<float>(*every);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    eng::StopSignal::Install();
    if (argc > 1 && std::string(argv[1]) == "repeat") {
        return app::RunRepeatCommand(argc - 1, argv + 1);
    }
    if (argc > 1 && std::string(argv[1]) == "bake-nav") {
        return app::RunNavBakeCommand(argc - 1, argv + 1);
    }
    CLI::App cli{"Pawvella: a cat that repeats what you say.\nTools: pawvella repeat --help, pawvella bake-nav --help\n"
                 "Progress and logs go to standard error; --dump alone goes to standard output."};
    app::RunOptions options;
    app::WindowSettings window;
    OptionTexts texts;
    bool headless = false;
    cli.add_flag("--headless", headless, "run without a window, on the virtual clock");
    auto* framesOption = cli.add_option("--frames", texts.frames, "stop after this many frames (a whole number, 1 or more)");
    cli.add_option("--seconds", texts.seconds, "stop after this much game time (headless; a number above 0)")
        ->excludes(framesOption);
    cli.add_option("--scene", options.scene, "start in this scene instead of the first one");
    cli.add_option("--seed", texts.seed, "seed of the random generator (0 to 4294967295)");
    cli.add_option("--dump", options.dumpFile,
                   "at the end, the scene tree with every component's fields as JSON (headless): on standard "
                   "output, or into FILE when one is given")
        ->expected(0, 1);
    cli.add_flag("--deny-mic", options.denyMic, "answer the microphone permission prompt with no");
    cli.add_option("--mic", options.micFile, "the microphone hears this WAV file (real time in the window)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", window.screenshot, "render --frames N frames in the window and write the last one to this PNG");
    cli.add_option("--safe-area", window.safeArea, "simulate a notch: the safe area as x,y,w,h in pixels");
    cli.add_option("--size", window.size, "window size as WxH");
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    cli.add_flag("--vsync", window.vsync, "pace frames by the display instead of the target frame rate");
    // The world a run plays in: the ad networks' script, the local date, build settings.
    cli.add_option("--ads", options.world.adsFile, "script the simulated ad networks with this JSON file");
    cli.add_option("--date", options.world.date, "the device's local date and time, as 2023-09-12T10:00");
    cli.add_option("--setting", options.world.settings, "override a build setting for this run: NAME=VALUE (repeatable)");
    cli.add_option("--change-scenes", texts.changeScenes,
                   "ask for a scene change to the main scene every S seconds, through the ad manager");
    // Demo mode of the mini-games: a bot plays through the player's input path.
    bool autoplay = false;
    cli.add_flag("--autoplay", autoplay, "demo mode: a bot plays whichever mini-game the run is in (demo and end-to-end test)");
    // Input scripts: replay one, record the run's input as one.
    cli.add_option("--input", options.inputFile, "replay this input script (JSON: events at frames)")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.recordFile, "write what the player did to this input script when the run ends");
    cli.footer(app::ProgramSetup::EnvironmentHelp());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ExcludesError&) {
        return Refuse("--frames and --seconds cannot be used together: give one of them");
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    if (std::string error = CheckValues(texts, cli, options); !error.empty()) return Refuse(error);
    options.dump = cli.count("--dump") > 0;
    eng::DemoMode::requested = autoplay;  // each mini-game's bot plays only in its own scenes
    if (std::string error; !options.world.Check(error)) {
        std::fprintf(stderr, "pawvella: %s\n", error.c_str());
        return 1;
    }
    if (headless && !window.screenshot.empty())
        return Refuse("--screenshot needs the window, not --headless (without a display, run it under xvfb-run)");
    if (!app::ProgramSetup::CheckOutputs(options, window.screenshot)) return 2;
    app::ProgramSetup::RegisterEverything();

    if (!headless) {
        if (HasDisplay() && app::WindowedRun::Available()) return app::WindowedRun(options, window).Run();
        if (!window.screenshot.empty())
            return Refuse("--screenshot needs a display (run it under xvfb-run)");
        std::fprintf(stderr, HasDisplay() ? "This build has no window backend: running headless.\n"
                                          : "No display found: running headless.\n");
    }
    return app::HeadlessRun(options).Run();
}
