#pragma once
// Assets referenced by path under the asset root ("sounds/meow.wav", "audio/mixer.json#Robot").
// Each asset type registers one loader; loaded assets are cached per App by type and path.
//     Assets::RegisterLoader<AudioClip>([](const std::string& file, const std::string& sub,
//                                          std::string& error) -> std::shared_ptr<Asset> {...});
//     auto clip = Assets::Load<AudioClip>("sounds/meow.wav");
// A path may carry a sub-asset after '#'; the loader gets the file's full path and that name.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Asset.h"

namespace eng {

class Assets {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& fullPath, const std::string& subName,
                                                        std::string& error)>;

    static void RegisterLoader(std::type_index type, Loader loader);
    template <class T>
    static void RegisterLoader(Loader loader) {
        RegisterLoader(typeid(T), std::move(loader));
    }

    // nullptr with a logged warning naming the path when the asset cannot be loaded.
    static std::shared_ptr<Asset> Load(std::type_index type, const std::string& path, std::string* error = nullptr);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, std::string* error = nullptr) {
        return std::dynamic_pointer_cast<T>(Load(typeid(T), path, error));
    }
    static bool HasLoader(std::type_index type);
    static void ClearCache();
};

}  // namespace eng
