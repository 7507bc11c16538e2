#include "fuzz/FuzzEntries.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/WavFile.h"
#include "engine/backend/headless/NullRenderBackend.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefsStore.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/ui/UiComponents.h"
#include "game/GameComponents.h"
#include "game/promo/PromoDescriptor.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// A scratch folder for the whole run, removed at exit.
const fs::path& Scratch() {
    // The folder is made on the first call, not at program start, so an entry that needs no files
    // leaves nothing on disk.
    static struct Folder {
        fs::path path = eng::DataFolder::MakeTempDir("pawvella-fuzz");
        ~Folder() {
            std::error_code ec;
            // The error_code form is used because an exception leaving a destructor would end the
            // process.
            fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

// One headless game for every scene input: starting an App per input would drown the parser's
// cost in set-up.
eng::App& Game() {
    static std::unique_ptr<eng::App> app = [] {
        eng::Log::SetEcho(false);
        // The component types are registered before the App is built, and so before any scene text
        // can name them.
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        eng::RegisterAnimComponents();
        eng::AudioModule::Register();
        eng::RegisterPhysicsComponents();
        cat::RegisterGameComponents();
        eng::AppConfig config;
        config.assetRoot = PAWVELLA_ASSET_DIR;
        // Calling Scratch() in here finishes the folder's construction before the app's. Statics
        // are destroyed in reverse order, so the app is gone before its data folder is deleted.
        config.dataFolder = (Scratch() / "data").string();
        config.seed = 1u;
        config.openStore = false;
        auto made = std::make_unique<eng::App>(config);
        eng::NullRenderBackend::Install(*made);
        return made;
    }();
    return *app;
}

}  // namespace

void SceneFile(const std::uint8_t* data, std::size_t size) {
    eng::App& app = Game();
    // The app outlives each input, so captured messages would otherwise pile up over a long run.
    eng::Log::ClearCaptured();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Scene& scene = eng::SceneManager::GetActiveScene();
    eng::SceneSerializer::LoadSceneText(std::string(text), "fuzz.json", scene);
    app.Step();
    // The active scene is asked for again because the frame just played may have changed it.
    // Emptying it keeps one input's objects out of the next.
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects()) app.DestroyImmediate(root);
    app.Step();
}

void WavFile(const std::uint8_t* data, std::size_t size) {
    eng::WavData wav;
    if (!eng::WavFile::ReadMemory({data, size}, wav)) return;
    // A header may promise far more than it holds; only what was read is encoded again.
    if (wav.samples.size() <= (1u << 22)) {
        // Encoding the decoded samples and reading the result back puts the writer's own output
        // through the reader as well.
        const auto bytes = eng::WavFile::Encode(wav.samples, wav.channels, wav.sampleRate);
        eng::WavData back;
        if (!bytes.empty()) eng::WavFile::ReadMemory(bytes, back);
    }
    // Probe takes a path rather than memory, so the bytes go to a file that each input overwrites.
    const fs::path file = Scratch() / "input.wav";
    if (!eng::AtomicFile::Write(file, std::string_view(reinterpret_cast<const char*>(data), size))) return;
    eng::WavInfo info;
    eng::WavFile::Probe(file.string(), info);
}

void StoredValues(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = Scratch() / "store";
    std::error_code ec;
    // Files left by the previous input are removed so that they cannot affect this one.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const fs::path file = folder / eng::PrefsStore::DefaultFileName;
    if (!eng::AtomicFile::Write(file, std::string_view(reinterpret_cast<const char*>(data), size))) return;
    // The first pass opens the raw input. The store is destroyed at the end of the pass, so the
    // second opens whatever the first left on disk.
    for (int pass = 0; pass < 2; ++pass) {
        eng::PrefsStore store;
        if (!store.Open(file)) return;
        store.GetInt("GameCoins", 200);
        store.GetFloat("Volume", 1);
        store.GetString("MixerName", "Child");
        store.SetInt("GameCoins", store.GetInt("GameCoins") + 1);
        store.SetString("MixerName", "Robot");
        store.DeleteKey("Volume");
    }
}

void AnimatorFiles(const std::uint8_t* data, std::size_t size) {
    // The copy takes its length from size, so zero bytes inside the input are kept and no
    // terminator is needed.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    eng::AnimatorControllerLoader::FromJsonText(text, "fuzz.json", error);
    std::vector<std::string> warnings;
    // This runs even when the controller parser has rejected the text, so one input exercises
    // both.
    eng::AnimationClipLoader::FromJsonText(text, "fuzz.json", warnings);
}

void PromoDescriptor(const std::uint8_t* data, std::size_t size) {
    Game();  // the names it refuses depend on the running game's identifier and data folder
    eng::Log::ClearCaptured();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    for (const char* suffix : {".png", ""}) {
        auto desc = cat::PromoDescriptor::Parse(text, suffix, "fuzz: ", error, {"taken.jpg"});
        if (desc && (desc->AppsCount > cat::PromoDescriptor::kMaxEntries || desc->AppsCount != static_cast<int>(desc->Items.size())))
            __builtin_trap();
    }
}

void Picture(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (!eng::ImageCodec::Decode(data, size, width, height, rgba, error)) return;
    if (width > eng::ImageCodec::kMaxSide || height > eng::ImageCodec::kMaxSide) __builtin_trap();
    eng::ImageCodec::EncodeJPG(width, height, rgba, 75);
}

}  // namespace fuzz
