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
#include "app/ScreenShape.h"
#include "app/WindowedRun.h"
#include "engine/core/DemoMode.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/platform/StopSignal.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display, hence the test of the first character
    // as well as the pointer.
    return (x11 && *x11) || (wayland && *wayland);
}

// A command line the program cannot follow: one line naming the problem, exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "pawvella: %s (see pawvella --help)\n", message.c_str());
    return 2;
}

// What the run cannot do (an unreadable input, an output that is no place for a file): exit code 1.
int CannotDo(const std::string& message) {
    std::fprintf(stderr, "pawvella: %s\n", message.c_str());
    return 1;
}

// Options whose values are checked after parsing, with the program's own messages.
struct OptionTexts {
    // Kept as text so that CheckValues does the number parsing and a bad value is reported in its
    // words rather than the parser's.
    std::string frames, seconds, seed, changeScenes;
};

// Empty when every given value is one the run can use.
std::string CheckValues(const OptionTexts& texts, CLI::App& cli, app::RunOptions& options) {
    // Stops at the first bad value and returns its message. Values accepted before that are
    // already stored in options, so the caller must not run with them after a failure.
    std::string error;
    // count() tells an option that was not given, which keeps the default in options, from one
    // given with an unusable text.
    if (cli.count("--frames")) {
        // The upper bound is the largest int, so the cast below cannot lose anything.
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
        // Zero is a valid seed, and the bound of 4294967295 makes the cast to uint32_t exact.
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
    cli.add_option("--seconds", texts.seconds,
                   "stop after this many seconds: of game time headless, of real time in the window (above 0)")
        ->excludes(framesOption);
    cli.add_option("--scene", options.scene, "start in this scene instead of the first one");
    cli.add_option("--seed", texts.seed, "seed of the random generator (0 to 4294967295)");
    cli.add_option("--dump", options.dumpFile,
                   "at the end, the scene tree with every component's fields as JSON: on standard output, or "
                   "into FILE when one is given")
        ->expected(0, 1);
    cli.add_flag("--fps", options.showFps, "show the frame rate in every scene (a developer's counter, off for players)");
    cli.add_flag("--deny-mic", options.denyMic, "answer the microphone permission prompt with no");
    cli.add_option("--mic", options.micFile,
                   "the microphone hears this WAV file (real time in the window); the run shows what the cat does");
    cli.add_option("--screenshot", window.screenshot, "render --frames N frames in the window and write the last one to this PNG");
    cli.add_option("--safe-area", window.safeArea,
                   "simulate a notch: the safe area as x,y,w,h in pixels, origin bottom-left (window and headless)");
    cli.add_option("--size", window.size, "screen size as WxH in pixels (window and headless; headless default 1080x1920)");
    cli.add_flag("--fullscreen", window.fullscreen, "start in full screen (F11 toggles)");
    cli.add_flag("--vsync", window.vsync, "pace frames by the display instead of the target frame rate");
    cli.add_flag("--clear-only", window.clearOnly,
                 "a developer's floor: open the window and only clear it at the frame rate, running no game");
    cli.add_option("--gl", window.gl,
                   "the window's OpenGL: core (desktop OpenGL 3.3, the default) or es (OpenGL ES 3.0, as on a phone)")
        ->check(CLI::IsMember({"core", "es"}));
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
    cli.add_option("--input", options.inputFile,
                   "replay this input script (JSON: events at frames); without --scene the run starts in the "
                   "scene the script names");
    cli.add_option("--record", options.recordFile, "write what the player did to this input script when the run ends");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "also log the details (debug lines: ad networks, downloads, traces)");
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
    options.autoplay = autoplay;
    eng::DemoMode::requested = autoplay;  // each mini-game's bot plays only in its own scenes
    if (verbose) eng::Log::SetShownLevel(eng::LogLevel::Debug);
    if (std::string error; int code = options.world.Check(error)) return code == 2 ? Refuse(error) : CannotDo(error);
    // Headless runs play on a 1080x1920 phone unless told otherwise; the window opens at its own
    // size, which full screen leaves unknown until the window is open.
    int screenWidth = headless ? 1080 : app::WindowSettings::defaultWidth;
    int screenHeight = headless ? 1920 : app::WindowSettings::defaultHeight;
    if (!headless && window.fullscreen) screenWidth = screenHeight = 0;
    if (std::string error; !options.screen.Parse(window.size, window.safeArea, screenWidth, screenHeight, error))
        return Refuse(error);
    if (headless && !window.screenshot.empty())
        return Refuse("--screenshot needs the window, not --headless (without a display, run it under xvfb-run)");
    if (headless && !window.gl.empty()) return Refuse("--gl needs the window, not --headless");
    if (headless && window.clearOnly) return Refuse("--clear-only needs the window, not --headless");
    if (window.clearOnly && !window.screenshot.empty()) return Refuse("--clear-only draws nothing to --screenshot");
    if (std::string error; !app::ProgramSetup::CheckInputs(options, error)) return CannotDo(error);
    if (!app::ProgramSetup::CheckOutputs(options, window.screenshot)) return 1;
    std::string lockError;
    const auto lock = eng::DataFolderLock::Acquire(eng::DataFolder::Path(), lockError);
    if (!lock) return CannotDo(lockError);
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
