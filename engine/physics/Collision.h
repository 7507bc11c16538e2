#pragma once
// A contact as one side receives it in OnCollisionEnter / Stay / Exit: the other collider and
// its body, the contact points of this step (none on exit), the velocity of the other side
// relative to this one and the impulse the solver applied.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"
#include "engine/scene/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body, or null
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    // The other side's object and transform; null once it is destroyed.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace eng
