#include "engine/ui/Graphic.h"

namespace eng {

void Graphic::VisitFields(FieldVisitor& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
}

}  // namespace eng
