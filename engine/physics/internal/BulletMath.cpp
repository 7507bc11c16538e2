/*
 * Copies vectors, quaternions and poses between the engine's types and Bullet's component by
 * component, without changing axes, handedness or units, and brings hit normals into world space.
 */
#include "engine/physics/internal/BulletMath.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    btVector3 world = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    // Dividing a zero vector by its length would give NaN components.
    if (world.length2() > 0) world.normalize();
    return world;
}

}  // namespace eng
