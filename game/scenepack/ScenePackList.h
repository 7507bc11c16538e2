#pragma once
// The themed level's own list of scenes, apart from the cat game's: the build setting
// "scenePack.scenes" names them in order, separated by commas (0 the entry scene, 1 the village,
// 2 the houses, 3 the pyramid, 4 the temple). A level index is a position in this list, and a
// loaded scene's name maps back to its position the same way.
#include <string>
#include <vector>

namespace cat::scenepack {

class ScenePackList {
public:
    static constexpr const char* kSetting = "scenePack.scenes";
    enum Index : int { Entry = 0, Village = 1, Houses = 2, Pyramid = 3, Temple = 4 };

    static std::vector<std::string> Names();
    // The scene at that position, or "" when the list has none there.
    static std::string NameAt(int index);
    // The position of a scene in the list, or -1 for a scene outside the level.
    static int IndexOf(const std::string& sceneName);
    // Loads the scene at that position (a warning names an index the list does not have).
    static void Load(int index);
};

}  // namespace cat::scenepack
