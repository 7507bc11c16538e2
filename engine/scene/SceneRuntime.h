#pragma once
// The App's scene state: loaded scenes, the keep-across-loads scene, build settings and the
// pending loads that are carried out at the end of a frame. Engine-internal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace eng {

class GameObject;
class Scene;
struct PendingLoad;

class SceneRuntime {
public:
    SceneRuntime();
    ~SceneRuntime();

    Scene& active();
    Scene& dontDestroyScene() { return *m_dontDestroy; }
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return m_scenes; }
    Scene* Find(const std::string& name);
    Scene& CreateScene(const std::string& name);
    void SetActive(Scene& scene);

    const std::vector<std::string>& buildScenes() const { return m_buildScenes; }
    int BuildIndexOf(const std::string& name) const;
    void LoadBuildSettings(const std::string& assetRoot);

    void RequestLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name, LoadSceneMode mode);
    // End of frame: finishes parsed loads and activates those allowed.
    void ProcessPendingLoads(bool deterministic);
    bool HasPendingLoads() const { return !m_pending.empty(); }

    void MoveToDontDestroy(GameObject& root);
    void UnloadAllButPersistent();
    void DestroyEverything();
    // Loads a scene at once (the first scene of a run, tests).
    void LoadNow(const std::string& name) {
        RequestLoad(name, LoadSceneMode::Single);
        ProcessPendingLoads(true);
    }

    Event<Scene&, LoadSceneMode> sceneLoaded;
    // A requested scene that cannot be loaded: its name and what is wrong with which file.
    Event<const std::string&, const std::string&> sceneLoadFailed;

private:
    void Activate(PendingLoad& load);
    void UnloadScene(Scene& scene);
    std::string ScenePath(const std::string& name) const;
    bool SceneExists(const std::string& name) const;
    bool CheckLoadable(const std::string& name);

    std::string m_assetRoot = "assets";

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_dontDestroy;
    Scene* m_active = nullptr;
    std::vector<std::string> m_buildScenes;
    std::vector<std::unique_ptr<PendingLoad>> m_pending;
};

}  // namespace eng
