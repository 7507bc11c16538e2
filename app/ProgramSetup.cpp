#include "app/ProgramSetup.h"

#include "app/HeadlessRun.h"

#include <cstdio>
#include <cstdlib>

#include "app/playground/PlaygroundComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/backend/headless/NullRenderBackend.h"
#include "engine/bt/BtComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/Screen.h"
#include "engine/pool/PoolComponents.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/voice/RepeatRun.h"
#include "minigames/hopsy/HopsyComponents.h"
#include "minigames/trail/TrailComponents.h"

namespace app {

bool ProgramSetup::CheckOutputs(const RunOptions& options, const std::string& screenshot) {
    auto check = [](const char* option, const std::string& path) {
        std::string error;
        if (eng::AtomicFileWriter::CheckTarget(path, &error)) return true;
        std::fprintf(stderr, "pawvella: cannot write %s: %s\n", option, error.c_str());
        return false;
    };
    // A dump without a file goes to standard output and has no path to test. The checks stop at
    // the first failure, so only one message is printed.
    if (options.dump && !options.dumpFile.empty() && !check("--dump", options.dumpFile)) return false;
    if (!options.recordFile.empty() && !check("--record", options.recordFile)) return false;
    return screenshot.empty() || check("--screenshot", screenshot);
}

void ProgramSetup::RegisterEverything() {
    eng::RegisterRenderComponents();
    eng::RegisterUiComponents();
    eng::RegisterAnimComponents();
    eng::AudioModule::Register();
    eng::RegisterPoolComponents();
    RegisterPlaygroundComponents();
    eng::RegisterPhysicsComponents();
    eng::RegisterCameraComponents();
    eng::bt::RegisterBehaviourTreeComponents();
    eng::RegisterNavComponents();
    // Mesh colliders without a mesh of their own take the one their object draws.
    eng::MeshCollider::SetMeshSource([](const eng::MeshCollider& collider, std::vector<eng::Vector3>& vertices,
                                        std::vector<int32_t>& triangles) {
        auto* filter = collider.GetComponent<eng::MeshFilter>();
        auto mesh = filter ? filter->current() : nullptr;
        if (!mesh) return false;
        vertices = mesh->vertices;
        triangles = mesh->triangles();
        return true;
    });
    cat::RegisterGameComponents();
    Tidewell::RegisterHopsyComponents();
    Brooktail::RegisterTrailComponents();
}

std::string ProgramSetup::AssetRoot() {
    // An empty PAWVELLA_ASSETS counts as unset, and the folder fixed at build time is used.
    if (const char* env = std::getenv("PAWVELLA_ASSETS"); env && *env) return env;
    return PAWVELLA_ASSET_DIR;
}

std::string ProgramSetup::EnvironmentHelp() {
    // The default shown is the built-in folder even while the variable is set, because the text
    // describes the fallback and not the folder in use.
    return std::string("Environment:\n  PAWVELLA_ASSETS             the asset folder to run from (default: ") +
           PAWVELLA_ASSET_DIR + ")";
}

eng::AppConfig ProgramSetup::MakeConfig(bool headless, std::optional<uint32_t> seed) {
    // Settings not assigned here, such as frameDeltaTime, keep what AppConfig gives them.
    eng::AppConfig config;
    config.assetRoot = AssetRoot();
    config.headless = headless;
    config.seed = seed;
    return config;
}

void ProgramSetup::ConfigurePlatform(eng::App& app, bool denyMic) {
    app.Service<eng::AudioEngine>();  // mixing runs from the first frame on
    eng::NullRenderBackend::Install(app);  // a window run puts its GL renderer over it
    auto& platform = app.Service<eng::PlatformService>();
    if (denyMic) {
        // A refusal takes both steps: the existing grant is removed, and the answer to a prompt is
        // set to no, so asking does not bring the permission back.
        platform.granted.erase(eng::Permissions::Microphone);
        platform.promptAnswers[eng::Permissions::Microphone] = false;
    }
}

void ProgramSetup::UseHeadlessMicrophone(const std::string& micFile) {
    if (micFile.empty()) return;
    cat::RepeatRun::HearWavFile(micFile);
}

bool ProgramSetup::LoadFirstScene(eng::App& app, const std::string& name) {
    auto& scenes = app.scenes();
    // A given name wins. Without one the first build scene is taken, and if the build lists none,
    // first stays empty and is refused below.
    std::string first = name.empty() && !scenes.buildScenes().empty() ? scenes.buildScenes().front() : name;
    if (first.empty()) {
        std::fprintf(stderr, "pawvella: no scene to start with (assets/config/build.json lists none)\n");
        return false;
    }
    // A run may start at any scene, not only behind the start screen that records the screen's
    // safe area: record it here too, so that placed menus sit where the game will put them.
    cat::PlayerPrefsKey::SafeArea = eng::Screen::safeArea();
    // The load follows the safe area's assignment, so objects that read it while the scene comes
    // up find it set.
    scenes.LoadNow(first);
    // Success is judged by the outcome: a load that leaves a scene of another name active counts
    // as failed.
    if (eng::SceneManager::GetActiveScene().name() != first) {
        std::fprintf(stderr, "pawvella: scene \"%s\" cannot be loaded\n", first.c_str());
        return false;
    }
    return true;
}

}  // namespace app
