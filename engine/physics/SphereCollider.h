#pragma once
// A sphere around center; the radius scales with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
    PAW_COMPONENT(SphereCollider)
    Vector3 center;
    float radius = 0.5f;

    void VisitFields(FieldVisitor& f) override;
    ColliderShape Shape() const override;
};

}  // namespace eng
