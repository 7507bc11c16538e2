/*
 * Lifts the body along half a sine wave.
 */
#include "minigames/trail/flock/HopPose.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Brooktail {

void HopPose::Apply(eng::Transform& animal, float t) {
    eng::Transform* body = animal.Find("Body");
    if (!body) return;
    t = std::clamp(t, 0.0f, 1.0f);
    eng::Vector3 p = body->localPosition();
    // At t = 0.5 the sine is 1 and the height 0.35; x and z stay untouched.
    p.y = kHeight * std::sin(eng::Mathf::PI * t);
    body->localPosition(p);
}

}  // namespace Brooktail
