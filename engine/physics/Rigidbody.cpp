#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

void Rigidbody::VisitFields(FieldVisitor& f) {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("bounciness", bounciness);
    f("interpolation", interpolation);
    f("constraints", constraints);
    f("collisionDetectionMode", collisionDetectionMode);
    f("maxAngularVelocity", maxAngularVelocity);
    f("sleepThreshold", sleepThreshold);
}

Rigidbody::~Rigidbody() {
    if (!m_proxy || !App::HasCurrent()) return;
    // FindService is used because Get would create a world just to remove a body from it.
    if (auto* world = App::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    if (!m_proxy || !App::HasCurrent()) return;
    if (auto* world = App::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

void Rigidbody::velocity(const Vector3& value) {
    m_velocity = value;
    m_velocityChanged = true;
}

void Rigidbody::angularVelocity(const Vector3& value) {
    m_angularVelocity = value;
    m_velocityChanged = true;
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Adds the turning part, angular velocity cross offset: (0, 2, 0) at an offset of (1, 0, 0)
    // contributes (0, 0, -2).
    return m_velocity + Vector3::Cross(m_angularVelocity, worldPoint - position());
}

Vector3 Rigidbody::position() const { return m_hasPose ? m_bodyPosition : transform().position(); }
Quaternion Rigidbody::rotation() const { return m_hasPose ? m_bodyRotation : transform().rotation(); }

void Rigidbody::position(const Vector3& value) {
    // Stored as well so that position() returns the new value before the next step when a body
    // pose is in use.
    m_bodyPosition = value;
    transform().position(value);  // the world sees the transform move and places the body there
}

void Rigidbody::rotation(const Quaternion& value) {
    m_bodyRotation = value.normalized();
    transform().rotation(m_bodyRotation);
}

void Rigidbody::MovePosition(const Vector3& target) {
    // The first move request fills the other half of the target with the present pose, so a move
    // alone does not turn the body. A following MoveRotation finds the mark set and keeps this
    // position.
    if (!m_moveTarget) m_targetRotation = rotation();
    m_targetPosition = target;
    m_moveTarget = true;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    if (!m_moveTarget) m_targetPosition = position();
    m_targetRotation = target.normalized();
    m_moveTarget = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps a mass of zero from dividing the impulse by zero.
    float m = std::max(mass, 1e-6f);
    switch (mode) {
        case ForceMode::Force: m_force += force; break;
        // Multiplied by the mass because the sum is a force: 3 on a mass of 2 is stored as 6 and
        // comes out as 3 again. An impulse of 10 on that mass adds 5 to the velocity.
        case ForceMode::Acceleration: m_force += force * m; break;
        case ForceMode::Impulse: m_deltaVelocity += force / m; break;
        case ForceMode::VelocityChange: m_deltaVelocity += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    // Impulses and accelerations go through the body's inertia at the step; a torque impulse
    // is applied as the torque that gives it over one step.
    float dt = std::max(App::HasCurrent() ? App::Current().time().fixedDeltaTime : 0.02f, 1e-6f);
    switch (mode) {
        case ForceMode::Force: m_torque += torque; break;
        // With a step of 0.02 an impulse of 1 becomes a torque of 50, while an acceleration of 10
        // adds 0.2 to the angular velocity.
        case ForceMode::Impulse: m_torque += torque / dt; break;
        case ForceMode::Acceleration: m_deltaAngularVelocity += torque * dt; break;
        case ForceMode::VelocityChange: m_deltaAngularVelocity += torque; break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    // The same push turns the body about its centre; impulses become a one-step torque.
    Vector3 torque = Vector3::Cross(point - position(), force);
    switch (mode) {
        case ForceMode::Force: AddTorque(torque, ForceMode::Force); break;
        case ForceMode::Impulse: AddTorque(torque, ForceMode::Impulse); break;
        // Here force is still per unit of mass, so the mass turns it into a real torque. Passing
        // the mode on unchanged would make AddTorque read it as an angular acceleration and skip
        // the inertia.
        case ForceMode::Acceleration: AddTorque(torque * std::max(mass, 1e-6f), ForceMode::Force); break;
        case ForceMode::VelocityChange: AddTorque(torque * std::max(mass, 1e-6f), ForceMode::Impulse); break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Lowering the centre tilts the push upwards and also lengthens the distance used for the
    // falloff. With force 100, radius 10, modifier 3 and a body 4 along x from the explosion, the
    // offset is (4, 3, 0), the distance 5, the falloff 0.5 and the push (40, 30, 0).
    Vector3 center = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 offset = position() - center;
    float distance = offset.magnitude();
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // A radius of zero or less means full strength at any distance.
    float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    // At the centre itself the offset has no usable direction, so the push goes straight up.
    Vector3 direction = distance > 1e-5f ? offset / distance : Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::SetDensity(float density) {
    // The search also meets colliders that belong to bodies further down; the attachedRigidbody
    // test leaves those out, and triggers add no volume. If nothing counts, the mass stays as it
    // was.
    float volume = 0;
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
        if (c->attachedRigidbody() == this && !c->isTrigger)
            volume += ShapeFactory::Volume(c->Shape(), c->transform().lossyScale());
    if (volume > 0 && density > 0) mass = density * volume;
}

void Rigidbody::Sleep() {
    m_sleepRequest = true;
    m_sleeping = true;
    // Cleared at once, so reads before the next step already see a body at rest; WakeUp does not
    // bring the old velocities back.
    m_velocity = m_angularVelocity = Vector3::zero();
}

void Rigidbody::WakeUp() {
    m_wakeRequest = true;
    m_sleeping = false;
}

}  // namespace eng
