#include "game/scenepack/ScenePackList.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "engine/scene/SceneManager.h"

namespace cat::scenepack {

std::vector<std::string> ScenePackList::Names() {
    std::vector<std::string> names;
    std::stringstream text(eng::BuildSettings::Get(kSetting));
    for (std::string name; std::getline(text, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

std::string ScenePackList::NameAt(int index) {
    const std::vector<std::string> names = Names();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : "";
}

int ScenePackList::IndexOf(const std::string& sceneName) {
    const std::vector<std::string> names = Names();
    auto it = std::find(names.begin(), names.end(), sceneName);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void ScenePackList::Load(int index) {
    const std::string name = NameAt(index);
    if (name.empty()) {
        eng::Log::Warning("themed level: no scene " + std::to_string(index) + " in the setting " + kSetting);
        return;
    }
    eng::SceneManager::LoadScene(name);
}

}  // namespace cat::scenepack
