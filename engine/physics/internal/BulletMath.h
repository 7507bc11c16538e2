#pragma once
// Conversions between our math types and Bullet's. Private to the physics module.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/internal/BulletTypes.h"

namespace eng {

btVector3 ToBt(const Vector3& v);
btQuaternion ToBt(const Quaternion& q);
Vector3 FromBt(const btVector3& v);
Quaternion FromBt(const btQuaternion& q);
btTransform ToBt(const Vector3& position, const Quaternion& rotation);
// A hit's normal in world space and of unit length (a zero normal stays zero); Bullet reports
// some in the hit object's own space.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace);

}  // namespace eng
