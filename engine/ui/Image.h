#pragma once
// An image element. A Filled image shows only the part given by fillAmount (0..1): from the
// fillOrigin edge (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top), or swept around a
// corner (Radial90), an edge's middle (Radial180) or the centre (Radial360; origin 0 bottom,
// 1 right, 2 top, 3 left), clockwise unless fillClockwise is off.
#include <cstdint>
#include <memory>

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

    void VisitFields(FieldVisitor& f) override;
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);

    void PopulateMesh(UiDrawList& list, const UiElement& element) const override;
    std::shared_ptr<Texture> mainTexture() const override { return sprite; }

private:
    void AddRadial(UiDrawList& list, const UiElement& element, const Rect& r) const;

    float m_fillAmount = 1;
};

}  // namespace eng
