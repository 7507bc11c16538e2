/*
 * Exposes the box's center and size to field visitors and copies them into the ColliderShape that
 * Collider::bounds measures.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::VisitFields(FieldVisitor& f) {
    Collider::VisitFields(f);
    f("center", center);
    f("size", size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

}  // namespace eng
