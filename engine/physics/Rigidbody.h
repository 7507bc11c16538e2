#pragma once
// A body the physics world moves: it carries the colliders of its object and of its children
// (down to the next Rigidbody). Units: metres, kilograms, seconds; angular values in radians.
// Forces given between steps act at the next fixed step. A kinematic body is moved only by the
// game (MovePosition, MoveRotation or its transform) and pushes dynamic bodies without being
// pushed. With interpolation the drawn transform is smoothed between the last two steps;
// position() and rotation() always read the body's pose at the last step.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace eng {

struct BodyProxy;

enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode : int32_t { Discrete = 0, Continuous = 1 };

class Rigidbody : public Behaviour {
    PAW_COMPONENT(Rigidbody)
    ~Rigidbody() override;
    float mass = 1;
    float drag = 0;            // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    float bounciness = 0;  // 0..1: share of the speed kept off a surface (read when the body is made)
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float maxAngularVelocity = 7;    // radians per second
    float sleepThreshold = 0.005f;   // kinetic energy per unit mass below which the body may sleep

    void VisitFields(FieldVisitor& f) override;

    Vector3 velocity() const { return m_velocity; }
    void velocity(const Vector3& value);
    Vector3 angularVelocity() const { return m_angularVelocity; }
    void angularVelocity(const Vector3& value);
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose at the last step; setting it teleports the body (and its transform).
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    // Moves a kinematic body there during the next step (pushing what is in the way); a dynamic
    // body is placed there at the next step.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from the explosion's centre that fades linearly to zero at its radius (a
    // radius of 0 reaches everywhere); upwardsModifier lowers the centre by that much, which
    // lifts what it pushes.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    // Mass from the volume of the body's colliders.
    void SetDensity(float density);

    bool IsSleeping() const { return m_sleeping; }
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletScene;
    // Pending pushes, in the units the step applies: a force (N), a torque, a velocity change.
    Vector3 m_force, m_torque, m_deltaVelocity, m_deltaAngularVelocity;
    Vector3 m_velocity, m_angularVelocity;
    Vector3 m_bodyPosition;
    Quaternion m_bodyRotation = Quaternion::identity();
    Vector3 m_targetPosition;
    Quaternion m_targetRotation = Quaternion::identity();
    bool m_hasPose = false;       // m_bodyPosition is valid (the world placed the body)
    bool m_moveTarget = false;    // MovePosition / MoveRotation wait for the step
    bool m_velocityChanged = false;
    bool m_sleeping = false;
    bool m_sleepRequest = false;
    bool m_wakeRequest = false;
    BodyProxy* m_proxy = nullptr;
};

}  // namespace eng
