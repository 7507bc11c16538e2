#pragma once
// A box of the given size around center, in the object's local space (scaled with it).
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
    PAW_COMPONENT(BoxCollider)
    Vector3 center;
    Vector3 size = Vector3::one();

    void VisitFields(FieldVisitor& f) override;
    ColliderShape Shape() const override;
};

}  // namespace eng
