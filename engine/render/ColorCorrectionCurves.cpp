/*
 * Exposes the grade's saturation and contrast to a field visitor.
 */
#include "engine/render/ColorCorrectionCurves.h"

namespace eng {

void ColorCorrectionCurves::VisitFields(FieldVisitor& f) {
    f("saturation", saturation);
    f("contrast", contrast);
}

}  // namespace eng
