#pragma once
// What a ray or a swept shape hit: the point and surface normal in world space, the distance
// travelled along the query and the collider (null once it is destroyed).
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    // The body the collider moves with, or null.
    Rigidbody* rigidbody() const;
    // The hit collider's transform, or null.
    Transform* transform() const;
};

}  // namespace eng
