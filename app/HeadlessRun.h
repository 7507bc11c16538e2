#pragma once
// Runs the game without a window on the virtual clock: the real start-up flow, with the loading
// bar and scene changes printed to standard error as they happen. --dump writes the scene tree
// alone on standard output (or into its file). A scene that cannot be loaded ends the run with
// its reason and exit code 1.
#include <cstdint>
#include <optional>
#include <string>

#include "app/RunSettings.h"
#include "app/ScreenShape.h"
#include "engine/scene/Ref.h"

namespace eng {
class App;
}

namespace cat {
class LoadingSceneManager;
}

namespace app {

struct RunOptions {
    std::optional<int> frames;
    std::optional<float> seconds;
    std::string scene;  // empty: the first scene of the build
    std::optional<uint32_t> seed;
    bool dump = false;
    std::string dumpFile;  // empty: standard output
    bool denyMic = false;
    bool showFps = false;  // every scene loaded gets the frame-rate counter
    std::string micFile;  // the microphone hears this WAV file (simulated time headless)
    double micSeconds = 0;  // its length, once checked
    std::string inputFile;   // replay this input script
    std::string recordFile;  // write the run's input here as a script
    RunSettings world;    // ad script, local date, build settings
    ScreenShape screen;   // --size and --safe-area
    std::optional<float> changeScenesEvery;  // ask for a scene change this often (--change-scenes)
    bool autoplay = false;  // the mini-games' bots play (--autoplay)
};

class HeadlessRun {
public:
    explicit HeadlessRun(RunOptions options) : m_options(std::move(options)) {}
    int Run();

private:
    void ReportProgress(eng::App& app);
    void ReportScene(eng::App& app);

    RunOptions m_options;
    std::string m_lastScene;
    int m_lastPercent = -1;
    std::string m_loadFailure;
    eng::Ref<cat::LoadingSceneManager> m_loader;  // of the current scene, if it has one
};

}  // namespace app
