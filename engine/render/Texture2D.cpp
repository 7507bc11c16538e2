#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/App.h"

namespace eng {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel, and the clamping in GetPixel has a valid
// range. New pixels are opaque white.
Texture2D::Texture2D(int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_rgba(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255) {}

std::vector<uint8_t>& Texture2D::Pixels() const {
    if (m_encoded.empty()) return m_rgba;
    std::vector<uint8_t> encoded = std::move(m_encoded);
    m_encoded.clear();
    int w = 0, h = 0;
    std::string why;
    if (ImageCodec::Decode(encoded.data(), encoded.size(), w, h, m_rgba, why) && w == m_width && h == m_height)
        return m_rgba;
    // Its header read well but its pixels do not: the texture stays plain white.
    Log::Warning("texture " + m_source + ": its pixels cannot be read" + (why.empty() ? "" : " (" + why + ")") +
                 "; it is drawn white");
    m_rgba.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255);
    return m_rgba;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p = &Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &Pixels()[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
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

void Texture2D::Resize(int width, int height) {
    m_encoded.clear();
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_rgba.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255);
    Apply();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    auto& service = App::Current().Service<RenderService>();
    std::vector<uint8_t> pixels;
    if (!service.backend().ReadPixels(service.activeTexture.get(), x, y, w, h, pixels)) {
        Log::Warning("Trying to read pixel out of bounds");
        return;
    }
    for (int row = 0; row < h; ++row) {
        int ty = destY + row;
        if (ty < 0 || ty >= m_height) continue;
        for (int col = 0; col < w; ++col) {
            int tx = destX + col;
            if (tx < 0 || tx >= m_width) continue;
            const uint8_t* from = &pixels[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
            uint8_t* to = &Pixels()[(static_cast<size_t>(ty) * static_cast<size_t>(m_width) + static_cast<size_t>(tx)) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(m_width, m_height, Pixels()); }

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJPG(m_width, m_height, Pixels(), quality);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    std::string error;
    if (!ImageCodec::Decode(bytes.data(), bytes.size(), w, h, pixels, error)) return false;
    m_encoded.clear();
    m_width = w;
    m_height = h;
    m_rgba = std::move(pixels);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::ReadBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return nullptr;
    }
    int w = 0, h = 0;
    std::string why;
    if (!ImageCodec::Probe(bytes->data(), bytes->size(), w, h, why)) {
        error = path + ": " + (why.find("limit") != std::string::npos || why.find("memory") != std::string::npos
                                   ? why
                                   : std::string("not a PNG or JPEG image"));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->m_width = w;
    texture->m_height = h;
    texture->m_rgba.clear();
    texture->m_encoded = std::move(*bytes);
    texture->m_source = path;
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->assetPath("builtin:white");
        // White wherever it is sampled: point sampling gives the same colour without mip levels,
        // which spares a software renderer the filtering of every untextured pixel.
        t->filterMode = FilterMode::Point;
        return t;
    }();
    return white;
}

}  // namespace eng
