#pragma once
// One point of a contact, seen from the receiving side: the normal points from the other
// collider towards this one; separation is negative while the two overlap.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace eng {

class Collider;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

}  // namespace eng
