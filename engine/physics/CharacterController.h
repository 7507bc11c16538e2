#pragma once
// A capsule the game moves directly: Move slides along what it meets, climbs slopes up to
// slopeLimit degrees and steps up ledges up to stepOffset high, and reports which sides touched.
// SimpleMove adds gravity (the world's) to a horizontal speed, per second of game time.
// Dynamic bodies collide with it as with a kinematic body; triggers see it enter and leave.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace eng {

class CharacterController : public Collider {
    PAW_COMPONENT(CharacterController)
    float slopeLimit = 45;       // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;     // kept free around the capsule
    float minMoveDistance = 0.001f;
    Vector3 center;
    float radius = 0.5f;
    float height = 2;

    void VisitFields(FieldVisitor& f) override;
    ColliderShape Shape() const override;

    CollisionFlags Move(const Vector3& motion);
    // speed in units per second; its y is ignored. Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(m_flags, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return m_flags; }
    // The velocity of the last move.
    Vector3 velocity() const { return m_velocity; }

private:
    CollisionFlags m_flags = CollisionFlags::None;
    Vector3 m_velocity;
    float m_fallSpeed = 0;  // SimpleMove's accumulated gravity
};

}  // namespace eng
