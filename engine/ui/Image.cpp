#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {

void Image::VisitFields(FieldVisitor& f) {
    Graphic::VisitFields(f);
    f("sprite", sprite);
    f("imageType", type);  // "type" names the component in scene files
    f("fillMethod", fillMethod);
    f("fillAmount", m_fillAmount);
}

void Image::fillAmount(float value) { m_fillAmount = std::clamp(value, 0.0f, 1.0f); }

}  // namespace eng
