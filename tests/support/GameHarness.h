#pragma once
// A headless App for tests: fixed 60 Hz frames (settable), a fresh temporary data folder, the
// project's assets, seed 1, captured logs. Destroying the harness ends the App and removes the
// folder.
//     GameHarness h;
//     h.LoadScene("LoadingScene");
//     h.RunUntil([] { return SceneManager::GetActiveScene().name() == "MainScene"; });
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/PlatformService.h"
#include "engine/scene/App.h"

namespace eng {
class GameObject;
}

namespace eng::test {

struct HarnessOptions {
    float frameDeltaTime = 1.0f / 60.0f;
    std::string assetRoot;  // empty: PAWVELLA_ASSETS (set by CTest), else the checkout's assets/
    uint32_t seed = 1;
    bool openStore = true;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    App& app() { return *m_app; }
    PlatformService& platform() { return m_app->Service<PlatformService>(); }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    void Step(int frames = 1);
    // Frames until `seconds` of the virtual clock have passed.
    void RunFor(float seconds);
    // Steps until the predicate holds; false when it still fails after the timeout.
    bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 10.0f);
    // Steps virtual frames (with a short sleep between them) until the predicate holds or that
    // much wall-clock time has passed: for work done off the main thread, such as downloads.
    bool RunUntilRealtime(const std::function<bool()>& done, float realSeconds = 10.0f);
    // Loads a scene at once, as the first scene of a run is loaded. A scene that cannot be loaded
    // fails the test, or ends a program that runs no test (a benchmark) with the reason.
    void LoadScene(const std::string& name);
    GameObject* Create(const std::string& name = "GameObject");
    // Replays an input script from its next frame on, exactly as `pawvella --input` does; named
    // objects are aimed at through the locator (the program's is app::ScreenTargets::Locate).
    // A script that cannot be read fails the test and plays nothing.
    InputScriptPlayer* PlayInput(InputScript script, InputScriptPlayer::TargetLocator locator = {});
    InputScriptPlayer* PlayInputFile(const std::string& path, InputScriptPlayer::TargetLocator locator = {});
    std::string activeSceneName();

private:
    std::filesystem::path m_dataFolder;
    std::unique_ptr<App> m_app;
    HarnessOptions m_options;
};

}  // namespace eng::test
