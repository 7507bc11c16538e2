#pragma once
// Base of every collider shape. A collider takes part in the physics world while it is enabled
// and its object is active. A trigger reports entries, stays and exits to the behaviours of its
// object (and of the other side) instead of blocking. A collider moves with the nearest
// Rigidbody on its object or a parent (attachedRigidbody); without one it is static and follows
// its transform whenever the game moves it.
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;
struct ColliderProxy;

class Collider : public Behaviour {
public:
    ~Collider() override;
    bool isTrigger = false;

    void VisitFields(FieldVisitor& f) override;
    // The shape in local space; None takes no part in physics.
    virtual ColliderShape Shape() const { return {}; }

    // The enabled Rigidbody of this object or its nearest parent that has one, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class BulletScene;
    ColliderProxy* m_proxy = nullptr;  // the world's record while registered
};

}  // namespace eng
