#pragma once
// The promotion caches in the data folder: descriptor texts and pictures, by plain file name
// only (any other name is refused and nothing is touched; reading, writing and loading say so
// with a warning, Exists and Delete answer false and FullPath an empty string). Writes go to a
// temporary name first and are renamed into place.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"

namespace cat {

class PromoFiles {
public:
    static bool Exists(const std::string& name);
    static std::optional<std::string> ReadText(const std::string& name);
    static bool WriteText(const std::string& name, const std::string& text);
    // The picture re-encoded as JPEG.
    static bool WriteJpeg(const std::string& name, const eng::Texture2D& picture);
    static bool Delete(const std::string& name);
    // The file decoded into a sprite; nullptr when missing or not an image.
    static std::shared_ptr<eng::Texture2D> LoadSprite(const std::string& name);
    static std::string FullPath(const std::string& name);
};

}  // namespace cat
