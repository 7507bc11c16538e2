#pragma once
// Runs the game without a window on the virtual clock: the real start-up flow, with the loading
// bar and scene changes printed as they happen.
#include <cstdint>
#include <optional>
#include <string>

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
    bool denyMic = false;
    std::string micFile;  // the microphone hears this WAV file (simulated time headless)
    std::string inputFile;   // replay this input script
    std::string recordFile;  // write the run's input here as a script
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
    eng::Ref<cat::LoadingSceneManager> m_loader;  // of the current scene, if it has one
};

}  // namespace app
