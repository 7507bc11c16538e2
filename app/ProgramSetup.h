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
    // The largest WAV file a run hears (--mic, repeat --in): about three hours at 44.1 kHz stereo.
    static constexpr std::uintmax_t kMaxWavBytes = 2ull << 30;

    // Refuses, before any work and with a message naming the path, files the run could not
    // write: the --dump file and the screenshot are written only where a regular file or
    // nothing stands, in a folder that exists.
    static bool CheckOutputs(const RunOptions& options, const std::string& screenshot);
    // The files the run reads that are checked before it starts (the --mic WAV file); false with
    // a message naming the file.
    static bool CheckInputs(RunOptions& options, std::string& error);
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
    // The scene the run starts in: --scene, else the one the input script names, else the build's
    // first (empty, with a message, when the build lists none).
    static std::string FirstSceneName(eng::App& app, const std::string& option, const std::string& scriptScene);
    // Loads it; false with a message when it cannot be loaded.
    static bool LoadFirstScene(eng::App& app, const std::string& name);
    // The scene tree and the objects that survive scene loads, on standard output or into file;
    // false with a message when it cannot be written.
    static bool WriteDump(eng::App& app, const std::string& file);
};

}  // namespace app
