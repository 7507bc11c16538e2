#include "tests/support/GameHarness.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/backend/headless/NullRenderBackend.h"
#include "engine/bt/BtComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/io/DataFolder.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/pool/PoolComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/UiComponents.h"

namespace eng::test {

GameHarness::GameHarness(HarnessOptions options) : m_options(std::move(options)) {
    m_dataFolder = DataFolder::MakeTempDir("pawvella-test");
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    AudioModule::Register();
    RegisterPhysicsComponents();
    RegisterPoolComponents();
    RegisterCameraComponents();
    RegisterNavComponents();
    bt::RegisterBehaviourTreeComponents();
    Log::SetEcho(false);
    Log::ClearCaptured();
    AppConfig config;
    config.assetRoot = m_options.assetRoot;
    // Benchmarks and test programs started by hand from any folder still find the checkout's assets.
    if (config.assetRoot.empty() && !std::getenv("PAWVELLA_ASSETS")) config.assetRoot = PAWVELLA_ASSET_DIR;
    config.dataFolder = m_dataFolder.string();
    config.headless = true;
    config.frameDeltaTime = m_options.frameDeltaTime;
    config.seed = m_options.seed;
    config.openStore = m_options.openStore;
    m_app = std::make_unique<App>(config);
    NullRenderBackend::Install(*m_app);
}

GameHarness::~GameHarness() {
    // The App ends first, while its data folder still exists; only then is the root reset and the
    // folder deleted.
    m_app.reset();
    DataFolder::SetRoot({});
    std::error_code ec;
    // With the error code a failed removal does not throw, and an exception leaving a destructor
    // would end the program.
    std::filesystem::remove_all(m_dataFolder, ec);
}

void GameHarness::Step(int frames) { m_app->StepFrames(frames); }

void GameHarness::RunFor(float seconds) {
    // Rounds up to whole frames, less a small allowance for float error: 60.00001 gives 60 frames,
    // 60.6 gives 61.
    int frames = static_cast<int>(std::ceil(seconds / m_options.frameDeltaTime - 1e-4f));
    Step(frames);
}

// Tests done before each step and once after the last, so a condition that already holds costs no
// frame and one met by the final step still counts.
bool GameHarness::RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
    int maxFrames = static_cast<int>(std::ceil(timeoutSeconds / m_options.frameDeltaTime));
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        m_app->Step();
    }
    return done();
}

bool GameHarness::RunUntilRealtime(const std::function<bool()>& done, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        m_app->Step();
        // Gives other threads time to work. How many frames fit before the deadline depends on the
        // machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void GameHarness::LoadScene(const std::string& name) {
    std::string reason;
    {
        EventConnection failed = m_app->scenes().sceneLoadFailed.Connect(
            [&reason](const std::string&, const std::string& why) { reason = why; });
        m_app->scenes().LoadNow(name);
    }
    if (activeSceneName() == name) return;
    const std::string message = "cannot load scene \"" + name + "\" from " + m_app->assetRoot() +
                                (reason.empty() ? "" : ": " + reason);
    // A test fails; a benchmark, which runs no test, stops before it measures an empty world.
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        ADD_FAILURE() << message;
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

GameObject* GameHarness::Create(const std::string& name) { return GameObject::Create(name); }

InputScriptPlayer* GameHarness::PlayInput(InputScript script, InputScriptPlayer::TargetLocator locator) {
    // Script frames count from the run's start; a script started later plays from the next frame.
    const int offset = static_cast<int>(Time::frameCount());
    // With 30 frames already counted, an event at frame 12 moves to frame 42.
    for (InputScriptEvent& e : script.events) e.frame += offset;
    InputScriptPlayer& player = m_app->Service<InputService>().PlayScript(std::move(script));
    player.SetTargetLocator(std::move(locator));
    return &player;
}

InputScriptPlayer* GameHarness::PlayInputFile(const std::string& path, InputScriptPlayer::TargetLocator locator) {
    std::string error;
    auto script = InputScript::Load(path, error);
    if (!script) {
        // Records the failure without ending the test, so callers must check for null.
        ADD_FAILURE() << error;
        return nullptr;
    }
    return PlayInput(std::move(*script), std::move(locator));
}

std::string GameHarness::activeSceneName() { return SceneManager::GetActiveScene().name(); }

}  // namespace eng::test
