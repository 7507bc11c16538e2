/*
 * Hands the sphere's fields to a visitor after the shared collider ones and describes it,
 * unscaled, as a ColliderShape.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

void SphereCollider::VisitFields(FieldVisitor& f) {
    Collider::VisitFields(f);
    f("center", center);
    f("radius", radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

}  // namespace eng
