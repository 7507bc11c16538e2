#pragma once
// An image element. A Filled image shows only the part given by fillAmount (0..1): from the
// fillOrigin edge (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top), or swept around a
// corner (Radial90), an edge's middle (Radial180) or the centre (Radial360; origin 0 bottom,
// 1 right, 2 top, 3 left), clockwise unless fillClockwise is off. A Sliced image keeps the
// sprite's border (left, bottom, right, top in sprite pixels, pixelsPerUnit of them to a canvas
// unit) at its size and stretches the middle: rounded corners at any size. A shadowColor with
// alpha draws shadowSprite sliced the same way under the image, shadowOffset away and grown by
// shadowSpread on every side (canvas units); a control's pressed tint never darkens it.
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
    PAW_COMPONENT(Image)
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    std::shared_ptr<Texture2D> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    Vector4 border;             // Sliced: sprite pixels at the left, bottom, right and top
    float pixelsPerUnit = 1;    // Sliced: sprite pixels per canvas unit
    std::shared_ptr<Texture2D> shadowSprite;
    Color shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{0, -4};
    float shadowSpread = 6;

    void VisitFields(FieldVisitor& f) override;
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);

    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;
    std::shared_ptr<Texture> mainTexture() const override { return sprite; }

private:
    void AddSliced(UiDrawList& list, const UiElement& element, const std::shared_ptr<Texture2D>& texture, const Rect& r,
                   float ppu, const Color& tint) const;
    void AddRadial(UiDrawList& list, const UiElement& element, const Rect& r) const;

    float m_fillAmount = 1;
};

}  // namespace eng
