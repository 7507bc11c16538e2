/*
 * Places the glyphs of a UTF-8 string in a rectangle measured in atlas pixels. Layout decodes the
 * text, splits it into paragraphs at newlines and wraps each into lines, then drops lines that do
 * not fit, aligns the block and each line, and emits one quad per visible glyph. PreferredSize
 * goes through the same line breaking with wrapping off, so both agree on what a line is. Nothing
 * is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

struct Line {
    std::vector<uint32_t> chars;
    float width = 0;
};

// A character the atlas lacks counts as zero wide, which matches Layout skipping it without moving
// on.
float Advance(const Font::Atlas& atlas, uint32_t c) {
    const Font::Glyph* g = atlas.Find(c);
    return g ? g->advance : 0.0f;
}

float Width(const Font::Atlas& atlas, const std::vector<uint32_t>& chars) {
    float w = 0;
    for (uint32_t c : chars) w += Advance(atlas, c);
    return w;
}

// The width is measured again after trimming, so invisible spaces do not shift centred or
// right-aligned lines.
void TrimTrailingSpaces(Line& line, const Font::Atlas& atlas) {
    while (!line.chars.empty() && line.chars.back() == ' ') line.chars.pop_back();
    line.width = Width(atlas, line.chars);
}

// Splits one paragraph into lines no wider than maxWidth, breaking after spaces where it can
// and inside a word only when the word alone is too wide.
void WrapParagraph(const Font::Atlas& atlas, const std::vector<uint32_t>& para, float maxWidth, bool wrap,
                   std::vector<Line>& out) {
    Line line;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = i;
        while (end < para.size() && para[end] != ' ') ++end;
        while (end < para.size() && para[end] == ' ') ++end;  // a word with its trailing spaces
        std::vector<uint32_t> word(para.begin() + static_cast<std::ptrdiff_t>(i), para.begin() + static_cast<std::ptrdiff_t>(end));
        // The fit test uses the word without its trailing spaces, since spaces at a line's end may
        // hang over the edge.
        std::vector<uint32_t> bare = word;
        while (!bare.empty() && bare.back() == ' ') bare.pop_back();
        float wordWidth = Width(atlas, bare);
        // With advances of 1 and maxWidth 5, "aaa bbb" has a line of width 4 when "bbb" arrives; 4
        // + 3 exceeds 5, so "aaa" is pushed and "bbb" starts the next line.
        if (wrap && !line.chars.empty() && line.width + wordWidth > maxWidth) {
            TrimTrailingSpaces(line, atlas);
            out.push_back(line);
            line = Line{};
        }
        if (wrap && line.chars.empty() && wordWidth > maxWidth) {
            for (uint32_t c : word) {  // a word wider than the line: break between letters
                float a = Advance(atlas, c);
                // A line takes at least one letter however narrow the rectangle is, so no empty
                // lines appear here. With advances of 1 and maxWidth 3, "abcdefg" becomes "abc",
                // "def" and "g".
                if (!line.chars.empty() && line.width + a > maxWidth && c != ' ') {
                    out.push_back(line);
                    line = Line{};
                }
                line.chars.push_back(c);
                line.width += a;
            }
        } else {
            line.chars.insert(line.chars.end(), word.begin(), word.end());
            line.width = Width(atlas, line.chars);
        }
        i = end;
    }
    // The last line is pushed even when empty, so a blank paragraph keeps its row: "a\n\nb" gives
    // three lines.
    TrimTrailingSpaces(line, atlas);
    out.push_back(line);
}

std::vector<Line> BreakLines(const Font::Atlas& atlas, const std::string& text, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::vector<uint32_t> para;
    for (uint32_t c : TextLayout::DecodeUtf8(text)) {
        if (c == '\r') continue;
        if (c == '\n') {
            WrapParagraph(atlas, para, maxWidth, wrap, lines);
            para.clear();
            continue;
        }
        para.push_back(c == '\t' ? ' ' : c);
    }
    // The text after the last newline has no newline to close it; this also gives empty text one
    // empty line.
    WrapParagraph(atlas, para, maxWidth, wrap, lines);
    return lines;
}

}  // namespace

// The lead byte gives the number of continuation bytes, each adding six bits: C3 A9 starts as 3
// and becomes 3 * 64 + 41 = 233.
std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        uint32_t c = b;
        size_t extra = 0;
        if (b >= 0xF0) { c = b & 0x07; extra = 3; }
        else if (b >= 0xE0) { c = b & 0x0F; extra = 2; }
        else if (b >= 0xC0) { c = b & 0x1F; extra = 1; }
        else if (b >= 0x80) { out.push_back('?'); ++i; continue; }
        bool valid = true;
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= text.size()) { valid = false; break; }
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) { valid = false; break; }
            c = (c << 6) | (cont & 0x3F);
        }
        // Advances a single byte, so decoding can pick up again at the next lead byte; a cut-off
        // E2 82 yields two question marks.
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::vector<GlyphQuad> TextLayout::Layout(const Font::Atlas& atlas, const std::string& text, const TextSettings& s) {
    std::vector<GlyphQuad> quads;
    if (text.empty() || atlas.glyphs.empty()) return quads;
    std::vector<Line> lines = BreakLines(atlas, text, s.rect.width, s.wrap);
    float lineHeight = atlas.lineHeight() * s.lineSpacing;
    if (s.truncate) {
        // The first line needs ascent + descent and each further one a lineHeight. With 20, 24 and
        // a height of 70, 50 / 24 + 1 is 3.08, so three lines stay; a rectangle lower than one
        // line keeps none.
        size_t fit = static_cast<size_t>(std::max(0.0f, (s.rect.height - (atlas.ascent + atlas.descent)) / lineHeight + 1.0f));
        if (lines.size() > fit) lines.resize(fit);
    }
    float blockHeight = lines.empty() ? 0 : atlas.ascent + atlas.descent + lineHeight * static_cast<float>(lines.size() - 1);
    // The anchors are numbered row by row, three to a row: MiddleRight is 5, which gives row 1 and
    // column 2.
    int row = static_cast<int>(s.alignment) / 3, column = static_cast<int>(s.alignment) % 3;
    float top = s.rect.yMax();
    if (row == 1) top = s.rect.center().y + blockHeight * 0.5f;
    if (row == 2) top = s.rect.yMin() + blockHeight;
    float baseline = top - atlas.ascent;
    for (const Line& line : lines) {
        float x = s.rect.xMin();
        if (column == 1) x = s.rect.center().x - line.width * 0.5f;
        if (column == 2) x = s.rect.xMax() - line.width;
        for (uint32_t c : line.chars) {
            const Font::Glyph* g = atlas.Find(c);
            if (!g) continue;
            if (g->quad.width > 0 && g->quad.height > 0) {
                GlyphQuad q;
                // Rounding applies to the drawn position while x keeps its fraction, so rounding
                // errors do not add up along the line.
                q.position = Rect(std::round(x) + g->quad.x, std::round(baseline) + g->quad.y, g->quad.width, g->quad.height);
                q.uv = g->uv;
                quads.push_back(q);
            }
            x += g->advance;
        }
        baseline -= lineHeight;
    }
    return quads;
}

Vector2 TextLayout::PreferredSize(const Font::Atlas& atlas, const std::string& text, float lineSpacing) {
    // With wrapping off the width limit of 0 is ignored.
    std::vector<Line> lines = BreakLines(atlas, text, 0, false);
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    float height = lines.empty() ? 0 : atlas.ascent + atlas.descent + atlas.lineHeight() * lineSpacing * static_cast<float>(lines.size() - 1);
    return {width, height};
}

}  // namespace eng
