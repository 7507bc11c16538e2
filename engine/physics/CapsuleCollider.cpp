/*
 * Visits the capsule's fields after the base collider's and copies them unadjusted into a
 * ColliderShape; Collider::bounds raises a short height to the diameter.
 */
#include "engine/physics/CapsuleCollider.h"

namespace eng {

void CapsuleCollider::VisitFields(FieldVisitor& f) {
    Collider::VisitFields(f);
    f("center", center);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

}  // namespace eng
