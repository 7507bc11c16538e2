#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/TextLayout.h"

// A private copy of stb_truetype's implementation.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace eng {
namespace {

// Printable ASCII, Latin-1 and the typographic punctuation texts use.
struct Range {
    uint32_t first;
    uint32_t count;
};
// Each entry is a first code point and a count: {32, 95} covers 32 to 126. The sizing, packing and
// glyph loops all walk this table in the same order, which is what ties a packed entry to its code
// point.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2013, 2}, {0x2018, 3}, {0x201C, 3}, {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}};
constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;

}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

Font::Font() : m_impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
Font::~Font() = default;

const Font::Glyph* Font::Atlas::Find(uint32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return &it->second;
    // The result is null only when '?' is missing as well, as in the empty atlas made before a
    // font is loaded.
    it = glyphs.find('?');
    return it == glyphs.end() ? nullptr : &it->second;
}

bool Font::LoadFile(const std::string& path, std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::ReadBytes(path);
    if (!bytes) {
        error = "cannot read font " + path;
        return false;
    }
    std::vector<uint8_t> data = std::move(*bytes);
    // The file is tried on a local info first, so a bad one leaves the current font and its
    // atlases untouched.
    stbtt_fontinfo info{};
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = path + " is not a TrueType font";
        return false;
    }
    m_data = std::move(data);
    // The info keeps a raw pointer to the bytes, so m_data must stay unchanged while it is in use.
    stbtt_InitFont(&m_impl->info, m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0));
    // This ends the life of every atlas that GetAtlas returned by reference.
    m_atlases.clear();
    assetPath(path);
    return true;
}

const Font::Atlas& Font::GetAtlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto& slot = m_atlases[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Atlas>();
    Atlas& atlas = *slot;
    atlas.pixelSize = pixelSize;
    if (m_data.empty()) {
        atlas.texture = std::make_shared<Texture2D>(1, 1);
        return atlas;
    }
    float scale = stbtt_ScaleForPixelHeight(&m_impl->info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_impl->info, &ascent, &descent, &gap);
    atlas.ascent = static_cast<float>(ascent) * scale;
    atlas.descent = static_cast<float>(-descent) * scale;
    atlas.lineGap = static_cast<float>(gap) * scale;

    // The built-in ranges, then each code point texts asked for beyond them (icons).
    std::vector<Range> ranges(std::begin(kRanges), std::end(kRanges));
    for (uint32_t codepoint : m_extra) ranges.push_back({codepoint, 1});
    size_t glyphCount = 0;
    for (const Range& r : ranges) glyphCount += r.count;
    std::vector<stbtt_packedchar> packed(glyphCount);
    std::vector<uint8_t> coverage;
    int side = 128;
    for (;; side *= 2) {
        coverage.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&pack, 1, 1);
        bool ok = true;
        size_t offset = 0;
        for (const Range& r : ranges) {
            ok = ok && stbtt_PackFontRange(&pack, m_data.data(), 0, static_cast<float>(pixelSize), static_cast<int>(r.first),
                                           static_cast<int>(r.count), packed.data() + offset);
            offset += r.count;
        }
        stbtt_PackEnd(&pack);
        if (ok || side >= 4096) break;
    }
    // Texture rows go bottom first; stb writes the top row first.
    auto texture = std::make_shared<Texture2D>(side, side);
    auto& rgba = texture->rgba();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            size_t to = (static_cast<size_t>(side - 1 - y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 4;
            rgba[to] = rgba[to + 1] = rgba[to + 2] = 255;
            rgba[to + 3] = coverage[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)];
        }
    texture->Apply();
    atlas.texture = texture;

    float inv = 1.0f / static_cast<float>(side);
    size_t index = 0;
    for (const Range& r : ranges) {
        for (uint32_t i = 0; i < r.count; ++i, ++index) {
            const stbtt_packedchar& p = packed[index];
            Glyph g;
            g.advance = p.xadvance;
            // stb's offsets are y down from the baseline.
            g.quad = Rect::MinMaxRect(p.xoff, -p.yoff2, p.xoff2, -p.yoff);
            g.uv = Rect::MinMaxRect(p.x0 * inv, 1.0f - p.y1 * inv, p.x1 * inv, 1.0f - p.y0 * inv);
            atlas.glyphs[r.first + i] = g;
        }
    }
    return atlas;
}

bool Font::Builtin(uint32_t codepoint) {
    for (const Range& r : kRanges)
        if (codepoint >= r.first && codepoint < r.first + r.count) return true;
    return false;
}

void Font::Require(const std::string& text) {
    // Plain ASCII, most texts, is always baked: no decoding for them on the frame's path.
    if (m_data.empty() || std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return;
    bool added = false;
    for (uint32_t codepoint : TextLayout::DecodeUtf8(text)) {
        if (codepoint < 0x80 || Builtin(codepoint) || m_extra.count(codepoint)) continue;
        if (!stbtt_FindGlyphIndex(&m_impl->info, static_cast<int>(codepoint))) continue;
        m_extra.insert(codepoint);
        added = true;
    }
    // Atlases baked before hold none of the new glyphs: they are baked again on next use.
    if (added) m_atlases.clear();
}

int Font::AtlasSizeFor(int pixels) {
    pixels = std::clamp(pixels, kMinSize, kMaxSize);
    int step = pixels <= 24 ? 1 : pixels <= 48 ? 2 : pixels <= 96 ? 4 : 8;
    // Rounds to the nearest step, halves going up: 50 has step 4, and (50 + 2) / 4 * 4 in whole
    // numbers is 52.
    return std::clamp((pixels + step / 2) / step * step, kMinSize, kMaxSize);
}

std::string Font::DefaultFontPath() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("PAWVELLA_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::shared_ptr<Font> Font::Default() {
    static std::mutex mutex;
    static std::shared_ptr<Font> font;
    std::lock_guard lock(mutex);
    if (!font) {
        font = std::make_shared<Font>();
        std::string error;
        // font is already set at this point, so a failed load is not tried again and callers share
        // the unloaded font.
        if (!font->LoadFile(DefaultFontPath(), error)) Log::Warning(error + "; texts are not drawn");
    }
    return font;
}

}  // namespace eng
