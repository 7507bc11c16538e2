/*
 * Queues scene loads and carries them out one after another, moving objects between scenes or
 * destroying them with the scene that owns them. A request is checked first, then waits in
 * m_pending; ProcessPendingLoads parses its file or collects the background parse, and Activate
 * unloads the old scenes for a Single load, fills the new one and raises sceneLoaded. m_active
 * points into m_scenes without owning, so it must be reset whenever that list is emptied.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Transform.h"

namespace eng {

struct ParsedScene {
    std::optional<nlohmann::json> data;
    std::string error;
};

struct PendingLoad {
    std::string name;
    std::string path;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool async = false;
    std::shared_ptr<AsyncOperation> operation;
    // Comes from std::async, so destroying it blocks until the parse has finished; dropping a
    // pending background load therefore waits for its file.
    std::future<ParsedScene> parsing;
    std::optional<ParsedScene> parsed;
};

namespace {

ParsedScene ParseSceneFile(const std::string& path) {
    ParsedScene result;
    result.data = Json::ParseFile<nlohmann::json>(path, result.error);
    return result;
}

// Ownership moves object by object while the Transform links stay as they are, so the children can
// still be walked after their parent has changed scene.
void MoveTree(Transform& t, Scene& to) {
    Scene* from = t.gameObject().scene();
    if (from && from != &to) to.Adopt(from->Release(&t.gameObject()));
    for (Transform* child : t.children()) MoveTree(*child, to);
}

}  // namespace

// An empty scene is there from the start, so objects have a home before the first load; -1 marks a
// scene outside the build list.
SceneRuntime::SceneRuntime() : m_dontDestroy(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    m_scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    m_active = m_scenes.back().get();
}

SceneRuntime::~SceneRuntime() = default;

Scene& SceneRuntime::active() {
    // Between an unload and the next scene, objects made by OnDestroy still need a home.
    if (!m_active) {
        m_scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        m_active = m_scenes.back().get();
    }
    return *m_active;
}

Scene* SceneRuntime::Find(const std::string& name) {
    for (auto& s : m_scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene& SceneRuntime::CreateScene(const std::string& name) {
    m_scenes.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    return *m_scenes.back();
}

void SceneRuntime::SetActive(Scene& scene) { m_active = &scene; }

int SceneRuntime::BuildIndexOf(const std::string& name) const {
    auto it = std::find(m_buildScenes.begin(), m_buildScenes.end(), name);
    return it == m_buildScenes.end() ? -1 : static_cast<int>(it - m_buildScenes.begin());
}

void SceneRuntime::LoadBuildSettings(const std::string& assetRoot) {
    m_assetRoot = assetRoot;
    // Cleared before parsing, so a failed read leaves an empty list and not the previous one.
    m_buildScenes.clear();
    std::string error;
    auto json = Json::ParseFile<nlohmann::json>(assetRoot + "/config/build.json", error);
    if (!json) {
        Log::Warning("build settings: " + error);
        return;
    }
    if (auto it = json->find("scenes"); it != json->end() && it->is_array())
        for (auto& name : *it)
            if (name.is_string()) m_buildScenes.push_back(name.get<std::string>());
}

std::string SceneRuntime::ScenePath(const std::string& name) const {
    return m_assetRoot + "/scenes/" + name + ".json";
}

bool SceneRuntime::SceneExists(const std::string& name) const {
    // The name becomes part of a path, so "a/b" and "../x" are refused before the disk is asked.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(ScenePath(name), ec);
}

// A scene whose file exists loads even if the build list lacks it; the list only decides which
// reason is given on failure.
bool SceneRuntime::CheckLoadable(const std::string& name) {
    if (SceneExists(name)) return true;
    const bool listed = BuildIndexOf(name) >= 0;
    const bool plainName = !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
    std::error_code ec;
    std::string reason;
    if (!listed || !plainName)
        reason = "Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build settings or does not exist";
    else if (std::filesystem::is_directory(ScenePath(name), ec))
        reason = "Scene '" + name + "' couldn't be loaded: " + ScenePath(name) + " is a folder, not a scene file";
    else if (std::filesystem::exists(ScenePath(name), ec))
        reason = "Scene '" + name + "' couldn't be loaded: " + ScenePath(name) + " is not a regular file";
    else
        reason = "Scene '" + name + "' couldn't be loaded: its file " + ScenePath(name) + " is missing";
    Log::Error(reason);
    sceneLoadFailed.Raise(name, reason);
    return false;
}

void SceneRuntime::RequestLoad(const std::string& name, LoadSceneMode mode) {
    if (!CheckLoadable(name)) return;
    auto load = std::make_unique<PendingLoad>();
    load->name = name;
    load->path = ScenePath(name);
    load->mode = mode;
    m_pending.push_back(std::move(load));
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestLoadAsync(const std::string& name, LoadSceneMode mode) {
    if (!CheckLoadable(name)) return nullptr;
    auto load = std::make_unique<PendingLoad>();
    load->name = name;
    load->path = ScenePath(name);
    load->mode = mode;
    load->async = true;
    load->operation = std::make_shared<AsyncOperation>();
    // std::async copies the path into the task, so the thread shares nothing with the PendingLoad.
    load->parsing = std::async(std::launch::async, ParseSceneFile, load->path);
    auto operation = load->operation;
    m_pending.push_back(std::move(load));
    return operation;
}

void SceneRuntime::ProcessPendingLoads(bool deterministic) {
    // Loads run in the order they were asked for; a held background load holds the later ones.
    while (!m_pending.empty()) {
        PendingLoad& load = *m_pending.front();
        if (load.async) {
            if (!load.parsed) {
                // Headless runs wait for the parse, so that a run is the same frame by frame.
                if (!deterministic &&
                    load.parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                    return;
                load.parsed = load.parsing.get();
                load.operation->m_progress = 0.9f;
                // Activation happens at the end of a later frame at the earliest, as on the
                // platform the game was written for.
                return;
            }
            // Progress stays at 0.9 while activation is held; Activate sets it to 1.
            if (!load.operation->allowSceneActivation) return;
        } else {
            load.parsed = ParseSceneFile(load.path);
        }
        // Taken out of the queue before Activate, whose callbacks may request more loads and so
        // change m_pending. A plain load requested there is still carried out by this loop.
        std::unique_ptr<PendingLoad> owned = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        Activate(*owned);
    }
}

void SceneRuntime::Activate(PendingLoad& load) {
    // Unloading has to come before CreateScene, or the new scene would be unloaded along with the
    // old ones.
    if (load.mode == LoadSceneMode::Single) UnloadAllButPersistent();
    Scene& scene = CreateScene(load.name);
    // A Single load also takes over from an "Untitled" scene that active() may have made during
    // the unload; an additive one becomes active only if there is no active scene.
    if (load.mode == LoadSceneMode::Single || !m_active) m_active = &scene;
    // After a failure the new scene stays loaded, the operation still completes and sceneLoaded
    // still follows sceneLoadFailed, so a listener can't take sceneLoaded alone as proof that the
    // data was read.
    if (!load.parsed || !load.parsed->data) {
        const std::string reason =
            "scene " + load.name + ": " + (load.parsed ? load.parsed->error : std::string("not read"));
        Log::Error(reason);
        sceneLoadFailed.Raise(load.name, reason);
    } else if (!SceneSerializer::LoadSceneData(*load.parsed->data, load.path, scene)) {
        sceneLoadFailed.Raise(load.name, "scene " + load.path + " holds no { \"objects\": [ ... ] }");
    }
    if (load.operation) {
        load.operation->m_progress = 1.0f;
        load.operation->m_done = true;
    }
    sceneLoaded.Raise(scene, load.mode);
}

void SceneRuntime::MoveToDontDestroy(GameObject& root) {
    if (root.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + root.name());
        return;
    }
    MoveTree(root.transform(), *m_dontDestroy);
}

void SceneRuntime::UnloadScene(Scene& scene) {
    App& app = App::Current();
    // Services hear of the unload before the objects go.
    app.NotifySceneUnloading(scene);
    // The roots come as a separate list, so destroying them may shrink the scene's own list
    // meanwhile. DestroyAll then takes what remains, such as roots already marked for destruction,
    // which that list leaves out.
    for (GameObject* root : scene.GetRootGameObjects()) app.DestroyImmediate(root);
    scene.DestroyAll();
    scene.m_loaded = false;
}

void SceneRuntime::UnloadAllButPersistent() {
    // The list is emptied before any object goes, so a callback that asks for active() gets a
    // fresh scene in m_scenes and not one being torn down. The old scenes themselves are freed
    // when this function returns.
    std::vector<std::unique_ptr<Scene>> old = std::move(m_scenes);
    m_scenes.clear();
    m_active = nullptr;
    for (auto& scene : old) UnloadScene(*scene);
}

// Pending loads go first and the keep-across-loads scene last, so its objects outlive those of the
// ordinary scenes. An empty active scene is in place again at the end, as after construction.
void SceneRuntime::DestroyEverything() {
    m_pending.clear();
    UnloadAllButPersistent();
    UnloadScene(*m_dontDestroy);
    m_scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    m_active = m_scenes.back().get();
}

}  // namespace eng
