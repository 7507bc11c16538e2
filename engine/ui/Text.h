#pragma once
// A text element: the string drawn in its rectangle with the DejaVu font (or its own), at
// fontSize canvas units, aligned, wrapped and truncated like the layout it was designed in.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
    PAW_COMPONENT(Text)
    Text();

    std::string text;
    int32_t fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    std::shared_ptr<Font> font;  // none: the default font

    void VisitFields(FieldVisitor& f) override;
    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;

    // Unwrapped size in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size best fit settles on for the current rectangle (fontSize without best fit).
    int32_t EffectiveFontSize() const;
    // Whether the text at this size stays inside its rectangle (wrapped when it wraps).
    bool FitsAt(int32_t size) const;
    // The inspector's view: the size on screen in pixels and whether the text fits its box.
    void VisitReadouts(FieldVisitor& f) override;

private:
    Font& UsedFont() const;
    float PixelsPerUnit() const;

    float m_pixelFontSize = 0;
    bool m_fitsBox = true;
};

}  // namespace eng
