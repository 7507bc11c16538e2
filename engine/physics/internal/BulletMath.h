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

}  // namespace eng
