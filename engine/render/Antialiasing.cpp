/*
 * Exposes the sample count to a field visitor by name.
 */
#include "engine/render/Antialiasing.h"

namespace eng {

void Antialiasing::VisitFields(FieldVisitor& f) {
    f("samples", samples);
}

}  // namespace eng
