#pragma once
// What every way of running the program shares: component registration, the App's settings,
// the platform answers for this run and the first scene.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/App.h"

namespace app {

struct RunOptions;

class ProgramSetup {
public:
    // Refuses, before any work and with a message naming the path, files the run could not
    // write: the --dump file and the screenshot are written only where a regular file or
    // nothing stands, in a folder that exists.
    static bool CheckOutputs(const RunOptions& options, const std::string& screenshot);
    static void RegisterEverything();
    static std::string AssetRoot();
    // The environment variables the program reads, for --help.
    static std::string EnvironmentHelp();
    static eng::AppConfig MakeConfig(bool headless, std::optional<uint32_t> seed);
    static void ConfigurePlatform(eng::App& app, bool denyMic);
    // Headless runs: no device, or the WAV file on the frame clock.
    static void UseHeadlessMicrophone(const std::string& micFile);
    // --fps: every scene that loads gets a frame-rate counter of its own (players never see one).
    static void ShowFrameRate(eng::App& app);
    // The named scene, or the build's first; false with a message when it cannot be loaded.
    static bool LoadFirstScene(eng::App& app, const std::string& name);
};

}  // namespace app
