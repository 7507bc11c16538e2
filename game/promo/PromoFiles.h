#pragma once
// The promotion caches in the data folder: descriptor texts and pictures, by plain file name
// only (any other name is refused and nothing is touched; reading, writing and loading say so
// with a warning, Exists and Delete answer false and FullPath an empty string). Writes go to a
// temporary name first and are renamed into place.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/Texture2D.h"

namespace cat {

class PromoFiles {
public:
    static constexpr const char* kMoreAppsCache = "adsMore.json";
    static constexpr const char* kCrossPromoCache = "adsFull.json";

    // Why a file name a download asks for is one the game owns, or empty when it is free to
    // use: the engine's files (store, journals, lock), either descriptor cache, a photo (its
    // names start with the app identifier), or one of otherPage (the other page's pictures).
    static std::string OwnedBy(const std::string& name, const std::set<std::string>& otherPage);
    // The picture files the cached descriptor `cache` names (each icon name plus suffix).
    static std::set<std::string> CachedPictures(const std::string& cache, const std::string& suffix);

    static bool Exists(const std::string& name);
    static std::optional<std::string> ReadText(const std::string& name);
    static bool WriteText(const std::string& name, const std::string& text);
    // The picture re-encoded as JPEG.
    static bool WriteJpeg(const std::string& name, const eng::Texture2D& picture);
    static bool Delete(const std::string& name);
    // The file decoded into a sprite; nullptr when missing or not an image.
    static std::shared_ptr<eng::Texture2D> LoadSprite(const std::string& name);
    static std::string FullPath(const std::string& name);

private:
    static std::optional<std::string> ReadTextIfPresent(const std::string& name);
};

}  // namespace cat
