/*
 * Finds assets by type and path, loading on first use and answering later requests from a cache
 * that shares one instance. Loaders are registered per type and outlive an App, while the cache
 * and the recorded failures are emptied when an App ends. Loading needs a current App to resolve
 * the path.
 */
#include "engine/scene/Assets.h"

#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/App.h"

namespace eng {
namespace {
std::unordered_map<std::type_index, Assets::Loader>& Loaders() {
    static std::unordered_map<std::type_index, Assets::Loader> loaders;
    return loaders;
}
// Loaded assets of the current run, by type and path.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    return cache;
}
// Assets that could not be loaded, with the reason: each is warned about once per run.
std::map<std::pair<std::type_index, std::string>, std::string>& Failures() {
    static std::map<std::pair<std::type_index, std::string>, std::string> failures;
    return failures;
}
}  // namespace

// Registering a type again replaces its loader.
void Assets::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

bool Assets::HasLoader(std::type_index type) { return Loaders().count(type) != 0; }

// Assets still held elsewhere stay alive, since the cache only shares ownership.
void Assets::ClearCache() {
    Cache().clear();
    Failures().clear();
}

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Asset> {
        Log::Warning("asset " + path + ": " + why);
        if (error) *error = why;
        return nullptr;
    };
    if (path.empty()) return fail("empty path");
    // Matches two dots anywhere, so a name such as "a..b.wav" is refused too.
    if (path.find("..") != std::string::npos) return fail("paths may not leave the asset folder");
    // The key keeps the part after '#', so two sub-assets of one file are cached separately.
    auto key = std::make_pair(type, path);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    // A known failure returns its reason without a new warning or another try at the file.
    if (auto it = Failures().find(key); it != Failures().end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    auto loader = Loaders().find(type);
    // Not recorded as a failure, so the same path can load once a loader is registered.
    if (loader == Loaders().end()) return fail(std::string("no loader for type ") + type.name());

    // "audio/mixer.json#Robot" splits into "audio/mixer.json" and "Robot"; without '#', the whole
    // path is the file and the sub name is empty.
    size_t hash = path.find('#');
    std::string file = path.substr(0, hash);
    std::string sub = hash == std::string::npos ? "" : path.substr(hash + 1);
    std::string why;
    std::shared_ptr<Asset> asset = loader->second(App::Current().AssetPath(file), sub, why);
    if (!asset) {
        Failures()[key] = why.empty() ? "cannot be loaded" : why;
        return fail(Failures()[key]);
    }
    asset->assetPath(path);
    Cache()[key] = asset;
    return asset;
}

}  // namespace eng
