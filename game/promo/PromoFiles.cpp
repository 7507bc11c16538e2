#include "game/promo/PromoFiles.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Application.h"

namespace cat {

namespace {

std::optional<std::filesystem::path> Resolve(const std::string& name) {
    auto path = eng::DataFolder::Resolve(name);
    if (!path) eng::Log::Warning("refused file name \"" + name + "\": not a plain file name in the data folder");
    return path;
}

}  // namespace

std::string PromoFiles::OwnedBy(const std::string& name, const std::set<std::string>& otherPage) {
    if (eng::DataFolder::IsEngineFile(name)) return "a file of the player's store";
    if (name == kMoreAppsCache || name == kCrossPromoCache) return "a descriptor cache";
    const std::string identifier = eng::Application::identifier();
    if (!identifier.empty() && name.starts_with(identifier)) return "the name of a photo";
    if (otherPage.count(name)) return "a picture of the other page";
    return {};
}

std::set<std::string> PromoFiles::CachedPictures(const std::string& cache, const std::string& suffix) {
    std::set<std::string> names;
    auto text = ReadTextIfPresent(cache);
    if (!text) return names;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("games") || !json["games"].is_array()) return names;
    for (const auto& game : json["games"])
        if (game.is_object() && game.contains("icon") && game["icon"].is_string())
            names.insert(game["icon"].get<std::string>() + suffix);
    return names;
}

std::optional<std::string> PromoFiles::ReadTextIfPresent(const std::string& name) {
    return Exists(name) ? ReadText(name) : std::nullopt;
}

bool PromoFiles::Exists(const std::string& name) {
    auto path = eng::DataFolder::Resolve(name);
    std::error_code ec;
    // The error_code overload answers false instead of throwing; a folder of that name is false
    // too.
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> PromoFiles::ReadText(const std::string& name) {
    auto path = Resolve(name);
    // An empty result covers both a refused name and a failed read.
    return path ? eng::AtomicFile::ReadAll(*path) : std::nullopt;
}

bool PromoFiles::WriteText(const std::string& name, const std::string& text) {
    auto path = Resolve(name);
    std::string error;
    if (path && eng::AtomicFile::Write(*path, text, &error)) return true;
    // Path is tested again because Resolve has already warned about a refused name.
    if (path) eng::Log::Warning("cannot write " + path->string() + ": " + error);
    return false;
}

bool PromoFiles::WriteJpeg(const std::string& name, const eng::Texture2D& picture) {
    auto path = Resolve(name);
    if (!path) return false;
    auto bytes = picture.EncodeToJPG();
    std::string error;
    // Empty bytes mean the encoding failed. No write is tried then, so a picture cached earlier
    // stays.
    if (!bytes.empty() && eng::AtomicFile::Write(*path, bytes, &error)) return true;
    eng::Log::Warning("cannot write " + path->string() + ": " + (bytes.empty() ? "cannot encode JPEG" : error));
    return false;
}

bool PromoFiles::Delete(const std::string& name) {
    auto path = eng::DataFolder::Resolve(name);
    std::error_code ec;
    // Also false when there was no file to remove.
    return path && std::filesystem::remove(*path, ec);
}

std::shared_ptr<eng::Texture2D> PromoFiles::LoadSprite(const std::string& name) {
    auto path = Resolve(name);
    if (!path) return nullptr;
    std::string error;
    auto sprite = eng::Texture2D::LoadFromFile(path->string(), error);
    if (!sprite) eng::Log::Warning("cannot load picture " + path->string() + ": " + error);
    return sprite;
}

std::string PromoFiles::FullPath(const std::string& name) {
    auto path = eng::DataFolder::Resolve(name);
    return path ? path->string() : std::string();
}

}  // namespace cat
