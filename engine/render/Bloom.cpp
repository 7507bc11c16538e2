/*
 * Exposes the glow's intensity and threshold to a field visitor.
 */
#include "engine/render/Bloom.h"

namespace eng {

void Bloom::VisitFields(FieldVisitor& f) {
    f("intensity", intensity);
    f("threshold", threshold);
}

}  // namespace eng
