#pragma once
// A TrueType font (stb_truetype). Glyphs are baked on first use into one atlas per pixel size:
// a Texture2D that is white with the glyph coverage in alpha, so text draws with the same
// shader as images. The default font is DejaVu Sans from the system's fonts (PAWVELLA_FONT
// names another file).
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Asset.h"

namespace eng {

class Font : public Asset {
public:
    struct Glyph {
        Rect quad;     // pixels relative to the pen on the baseline, y up
        Rect uv;       // in the atlas, v up
        float advance = 0;
    };
    struct Atlas {
        int pixelSize = 0;
        float ascent = 0;    // above the baseline, pixels
        float descent = 0;   // below the baseline, pixels (positive)
        float lineGap = 0;
        std::shared_ptr<Texture2D> texture;
        std::unordered_map<uint32_t, Glyph> glyphs;
        float lineHeight() const { return ascent + descent + lineGap; }
        // The glyph of a code point, or of '?' when the font lacks it.
        const Glyph* Find(uint32_t codepoint) const;
    };

    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool LoadFile(const std::string& path, std::string& error);
    bool loaded() const { return !m_data.empty(); }
    // The atlas for a size (clamped to 4..256 pixels), baked on first request.
    const Atlas& GetAtlas(int pixelSize);
    // The atlas size to bake for text drawn at `pixels`: exact up to 24, then in steps of 2, 4
    // and 8, so that text being scaled does not bake an atlas for every size it passes.
    static int AtlasSizeFor(int pixels);
    // Texts drawn with this font name their characters here first: those beyond the built-in
    // ranges (an icon font's private-use code points) that the font has are baked from then on.
    void Require(const std::string& text);

    static std::shared_ptr<Font> Default();
    static std::string DefaultFontPath();

private:
    struct Impl;
    std::vector<uint8_t> m_data;
    std::unique_ptr<Impl> m_impl;
    static bool Builtin(uint32_t codepoint);
    std::map<int, std::unique_ptr<Atlas>> m_atlases;
    std::set<uint32_t> m_extra;
};

}  // namespace eng
