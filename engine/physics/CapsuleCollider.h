#pragma once
// A capsule around center along a local axis (direction 0 x, 1 y, 2 z); height is end to end,
// caps included, and never less than the diameter.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
    PAW_COMPONENT(CapsuleCollider)
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int32_t direction = 1;

    void VisitFields(FieldVisitor& f) override;
    ColliderShape Shape() const override;
};

}  // namespace eng
