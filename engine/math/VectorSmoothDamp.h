#pragma once
// The critically damped spring of SmoothDamp for any vector type with ClampMagnitude, Dot and
// zero(); Vector2 and Vector3 share it. Internal to engine/math.
#include "engine/math/Mathf.h"

namespace eng::detail {

template <class V>
V VectorSmoothDamp(const V& current, const V& target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    const V shiftedTarget = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = shiftedTarget + (change + temp) * exp;
    // Past the real target (the step's direction flipped): land on it and stop.
    if (V::Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace eng::detail
