#pragma once
// Lays out UTF-8 text in a rectangle: explicit line breaks, word wrapping, alignment, line
// spacing and truncation of lines that do not fit. Units are the atlas' pixels with y up; the
// caller scales them into its own space.
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

struct TextSettings {
    Rect rect;                   // pixels, y up
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at the rectangle's width
    bool truncate = false;       // drop lines that do not fit the rectangle's height
    float lineSpacing = 1.0f;
};

struct GlyphQuad {
    Rect position;  // pixels, y up
    Rect uv;
};

class TextLayout {
public:
    static std::vector<GlyphQuad> Layout(const Font::Atlas& atlas, const std::string& text, const TextSettings& settings);
    // Size of the text laid out without a width limit (width of the longest line, height of all lines).
    static Vector2 PreferredSize(const Font::Atlas& atlas, const std::string& text, float lineSpacing = 1.0f);
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);
};

}  // namespace eng
