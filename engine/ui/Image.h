#pragma once
// An image element. A Filled image shows only the part given by fillAmount (0..1), from the
// left (horizontal) or from the bottom (vertical).
#include <cstdint>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
    PAW_COMPONENT(Image)
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1 };

    std::shared_ptr<Texture2D> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    void VisitFields(FieldVisitor& f) override;
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);

private:
    float m_fillAmount = 1;
};

}  // namespace eng
