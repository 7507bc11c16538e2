#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace eng {

Text::Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

void Text::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("lineSpacing", lineSpacing);
    f("horizontalOverflow", horizontalOverflow);
    f("verticalOverflow", verticalOverflow);
    f("resizeTextForBestFit", resizeTextForBestFit);
    f("resizeTextMinSize", resizeTextMinSize);
    f("resizeTextMaxSize", resizeTextMaxSize);
    f("font", font);
}

Font& Text::UsedFont() const { return font ? *font : *Font::Default(); }

float Text::PixelsPerUnit() const {
    // A mirrored axis still gives a positive scale, and a nearly collapsed one counts as 1.
    float s = std::fabs(transform().lossyScale().y);
    return s > 1e-4f ? s : 1.0f;
}

bool Text::FitsAt(int32_t size) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || text.empty()) return true;
    Rect r = rt->rect();
    // Glyphs scale with the size, so every size is measured with one reference atlas in a
    // rectangle scaled the other way.
    constexpr int kReference = 32;
    UsedFont().Require(text);
    const Font::Atlas& atlas = UsedFont().GetAtlas(kReference);
    float k = static_cast<float>(kReference) / static_cast<float>(std::max(1, static_cast<int>(size)));
    TextSettings s;
    s.rect = Rect(0, 0, r.width * k, r.height * k);
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.lineSpacing = lineSpacing;
    Vector2 need = TextLayout::PreferredSize(atlas, text, lineSpacing);
    if (!s.wrap && need.x > s.rect.width + 0.5f) return false;
    for (const GlyphQuad& q : TextLayout::Layout(atlas, text, s))
        if (q.position.yMin() < -0.5f || q.position.xMax() > s.rect.width + 0.5f) return false;
    return true;
}

int32_t Text::EffectiveFontSize() const {
    if (!resizeTextForBestFit) return fontSize;
    if (!GetComponent<RectTransform>()) return fontSize;
    int lo = std::max(1, static_cast<int>(resizeTextMinSize)), hi = std::max(lo, static_cast<int>(resizeTextMaxSize));
    for (int size = hi; size > lo; --size)
        if (FitsAt(size)) return size;
    return lo;
}

void Text::VisitReadouts(FieldVisitor& f) {
    m_pixelFontSize = static_cast<float>(EffectiveFontSize()) * PixelsPerUnit();
    m_fitsBox = FitsAt(EffectiveFontSize());
    f("pixelFontSize", m_pixelFontSize);
    f("fitsBox", m_fitsBox);
}

void Text::PopulateMesh(UiDrawList& list, const UiElement& element) const {
    if (text.empty()) return;
    Font& usedFont = UsedFont();
    if (!usedFont.loaded()) return;
    usedFont.Require(text);
    float ppu = PixelsPerUnit();
    int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(EffectiveFontSize()) * ppu)));
    const Font::Atlas& atlas = usedFont.GetAtlas(Font::AtlasSizeFor(pixels));
    // The atlas size is rounded (and clamped); glyph sizes scale to the wanted size.
    float unitsPerPixel = static_cast<float>(EffectiveFontSize()) / static_cast<float>(atlas.pixelSize);
    Rect r = element.rectTransform->rect();
    TextSettings s;
    s.rect = Rect(r.x / unitsPerPixel, r.y / unitsPerPixel, r.width / unitsPerPixel, r.height / unitsPerPixel);
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing;
    Color tint = DrawColor(element);
    UiBatch& batch = list.BatchFor(atlas.texture, element.clipped, element.clipRect);
    for (const GlyphQuad& q : TextLayout::Layout(atlas, text, s)) {
        Rect p(q.position.x * unitsPerPixel, q.position.y * unitsPerPixel, q.position.width * unitsPerPixel,
               q.position.height * unitsPerPixel);
        Vector2 c[4] = {element.ToScreen(p.xMin(), p.yMin()), element.ToScreen(p.xMin(), p.yMax()),
                        element.ToScreen(p.xMax(), p.yMax()), element.ToScreen(p.xMax(), p.yMin())};
        UiVertex v0{c[0], {q.uv.xMin(), q.uv.yMin()}, tint}, v1{c[1], {q.uv.xMin(), q.uv.yMax()}, tint};
        UiVertex v2{c[2], {q.uv.xMax(), q.uv.yMax()}, tint}, v3{c[3], {q.uv.xMax(), q.uv.yMin()}, tint};
        batch.vertices.insert(batch.vertices.end(), {v0, v1, v2, v0, v2, v3});
    }
}

// Measures at fontSize even when best fit is on, and takes atlas pixels as canvas units without
// scaling.
float Text::preferredWidth() const {
    return TextLayout::PreferredSize(UsedFont().GetAtlas(fontSize), text, lineSpacing).x;
}

float Text::preferredHeight() const {
    return TextLayout::PreferredSize(UsedFont().GetAtlas(fontSize), text, lineSpacing).y;
}

}  // namespace eng
