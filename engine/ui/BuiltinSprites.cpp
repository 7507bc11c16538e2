#include "engine/ui/BuiltinSprites.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kSize = 128;

// Coverage of a pixel by the band of radii [inner, 1] of a circle filling the texture.
std::shared_ptr<Texture2D> Band(float inner, const char* name) {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    const float edge = 2.0f / kSize;  // about one pixel of soft edge
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            float outside = std::clamp((1.0f - r) / edge, 0.0f, 1.0f);
            float inside = inner > 0 ? std::clamp((r - inner) / edge, 0.0f, 1.0f) : 1.0f;
            t->SetPixel(x, y, Color(1, 1, 1, outside * inside));
        }
    t->Apply();
    t->assetPath(name);
    return t;
}

}  // namespace

std::shared_ptr<Texture2D> BuiltinSprites::Disc() {
    static const std::shared_ptr<Texture2D> disc = Band(0.0f, "builtin:Disc");
    return disc;
}

std::shared_ptr<Texture2D> BuiltinSprites::Ring() {
    static const std::shared_ptr<Texture2D> ring = Band(0.82f, "builtin:Ring");
    return ring;
}

}  // namespace eng
