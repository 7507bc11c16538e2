#pragma once
// A loaded scene owns its game objects (roots and their children).
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }
    bool isLoaded() const { return m_loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Takes many objects out in one pass over the scene (in scene order), so that destroying a
    // large tree costs time in proportion to the scene, not to the scene times the tree.
    std::vector<std::unique_ptr<GameObject>> Release(const std::unordered_set<const GameObject*>& objects);
    // Destroys every object at once (used when the scene is unloaded).
    void DestroyAll();

private:
    friend class SceneRuntime;
    std::string m_name;
    int m_buildIndex;
    bool m_loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_objects;
};

}  // namespace eng
