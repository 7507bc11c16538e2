/*
 * Static front for the current App's SceneRuntime: calls look up App::Current() afresh and keep no
 * state here, so they need a current App. The load calls only queue a request; the scenes change
 * later, when ProcessPendingLoads runs.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    App::Current().scenes().RequestLoad(name, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& scenes = App::Current().scenes().buildScenes();
    // An index out of range is only logged; sceneLoadFailed is raised for names, not for this
    // case.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("Cannot load scene: Invalid scene index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(scenes[static_cast<size_t>(buildIndex)], mode);
}

// Null when the name fails the check in RequestLoadAsync, so test the result before using it.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return App::Current().scenes().RequestLoadAsync(name, mode);
}

Scene& SceneManager::GetActiveScene() { return App::Current().scenes().active(); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return App::Current().scenes().Find(name); }
// Counts neither the keep-across-loads scene nor loads still pending.
int SceneManager::sceneCount() { return static_cast<int>(App::Current().scenes().loaded().size()); }
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(App::Current().scenes().buildScenes().size());
}
Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return App::Current().scenes().sceneLoaded; }
Event<const std::string&, const std::string&>& SceneManager::sceneLoadFailed() {
    return App::Current().scenes().sceneLoadFailed;
}

}  // namespace eng
