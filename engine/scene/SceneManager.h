#pragma once
// Scene loading by name. LoadScene replaces the loaded scenes at the end of the frame;
// LoadSceneAsync parses the scene in the background and activates it when allowed.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"

namespace eng {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    // Raised after a scene has been loaded and its objects awoken.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    // Raised with the scene's name and the reason when a requested scene cannot be loaded.
    static Event<const std::string&, const std::string&>& sceneLoadFailed();
};

}  // namespace eng
