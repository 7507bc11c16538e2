/*
 * Moves a capsule through the physics scene and remembers what it touched and how fast it went.
 * SimpleMove builds a displacement from speed and accumulated gravity, then goes through Move,
 * whose flags decide whether the fall speed is reset.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/scene/Transform.h"

namespace eng {

void CharacterController::VisitFields(FieldVisitor& f) {
    Collider::VisitFields(f);
    f("slopeLimit", slopeLimit);
    f("stepOffset", stepOffset);
    f("skinWidth", skinWidth);
    f("minMoveDistance", minMoveDistance);
    f("center", center);
    f("radius", radius);
    f("height", height);
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = 1;
    return shape;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (motion.magnitude() < minMoveDistance) {
        m_velocity = Vector3::zero();
        // The flags of the last real move stay, so a character standing still remains grounded.
        return m_flags;
    }
    Vector3 before = transform().position();
    m_flags = PhysicsWorld::Get().scene().MoveController(*this, motion);
    float dt = Time::deltaTime();
    // Measured from the distance actually covered, so motion stopped by an obstacle does not
    // count.
    m_velocity = dt > 0 ? (transform().position() - before) / dt : Vector3::zero();
    return m_flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    // Covers a landing made by a direct Move since the last call.
    if (isGrounded() && m_fallSpeed < 0) m_fallSpeed = 0;
    m_fallSpeed += PhysicsWorld::Get().gravity().y * dt;
    Move(Vector3(speed.x * dt, m_fallSpeed * dt, speed.z * dt));
    if (isGrounded()) m_fallSpeed = 0;
    return isGrounded();
}

}  // namespace eng
