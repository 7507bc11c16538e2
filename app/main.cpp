// pawvella: the desktop game, its headless runs and its tools.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"
#include "app/ProgramSetup.h"

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Pawvella: a cat that repeats what you say."};
    app::RunOptions options;
    bool headless = false;
    int frames = 0;
    float seconds = 0;
    uint32_t seed = 0;
    cli.add_flag("--headless", headless, "run without a window, on the virtual clock");
    auto* framesOption = cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::PositiveNumber);
    auto* secondsOption = cli.add_option("--seconds", seconds, "stop after this much game time")->check(CLI::PositiveNumber);
    cli.add_option("--scene", options.scene, "start in this scene instead of the first one");
    auto* seedOption = cli.add_option("--seed", seed, "seed of the random generator");
    cli.add_flag("--dump", options.dump, "print the scene tree with every component's fields at the end");
    cli.add_flag("--deny-mic", options.denyMic, "answer the microphone permission prompt with no");
    CLI11_PARSE(cli, argc, argv);

    if (*framesOption) options.frames = frames;
    if (*secondsOption) options.seconds = seconds;
    if (*seedOption) options.seed = seed;
    app::ProgramSetup::RegisterEverything();

    if (!headless) {
        if (!HasDisplay())
            std::printf("No display found: running headless.\n");
        else
            std::printf("The window backend is not part of this build yet: running headless.\n");
    }
    return app::HeadlessRun(options).Run();
}
