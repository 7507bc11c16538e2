#pragma once
// An RGBA8 image in memory. Pixels are stored bottom row first, as GL reads them back. A
// texture loaded from a file knows its size at once and decodes its pixels when they are first
// asked for (a headless run never asks, a window at its first upload).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace eng {

class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    const std::vector<uint8_t>& rgba() const { return Pixels(); }
    std::vector<uint8_t>& rgba() { return Pixels(); }
    // Bumped by every change, so the renderer knows when to upload again.
    uint64_t version() const { return m_version; }
    void Apply() { ++m_version; }
    // New size; the pixels become white.
    void Resize(int width, int height);

    // Copies a rectangle of the active render target (RenderTexture::active(), else the screen)
    // to (destX, destY) of this texture. Call Apply afterwards, as for SetPixel.
    void ReadPixels(const Rect& source, int destX, int destY);

    // Encoded images (PNG, or JPEG with a quality of 1..100); empty on failure.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    // Replaces size and pixels with a decoded PNG or JPEG; false (and unchanged) when the bytes
    // are not an image.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // Decodes an image file; nullptr with the reason in error.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string& error);

    // A shared 4x4 plain white texture.
    static std::shared_ptr<Texture2D> whiteTexture();

private:
    // The pixels, decoded from the file's bytes the first time.
    std::vector<uint8_t>& Pixels() const;

    int m_width;
    int m_height;
    mutable std::vector<uint8_t> m_rgba;
    mutable std::vector<uint8_t> m_encoded;  // the file's bytes until the pixels are decoded
    std::string m_source;                    // the file, for the warning if its pixels are broken
    uint64_t m_version = 1;
};

}  // namespace eng
