#pragma once
// An RGBA8 image in memory. Pixels are stored bottom row first, as GL reads them back.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace eng {

class Texture2D : public Asset {
public:
    Texture2D(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    std::vector<uint8_t>& rgba() { return m_rgba; }
    // Bumped by every change, so the renderer knows when to upload again.
    uint64_t version() const { return m_version; }
    void Apply() { ++m_version; }

    // A shared 4x4 plain white texture.
    static std::shared_ptr<Texture2D> whiteTexture();

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
    uint64_t m_version = 1;
};

}  // namespace eng
