#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace eng {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture2D::Texture2D(int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_rgba(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255) {}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p = &m_rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_rgba[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture2D::Fill(const Color& color) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) SetPixel(x, y, color);
    Apply();
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->assetPath("builtin:white");
        return t;
    }();
    return white;
}

}  // namespace eng
