#pragma once
// Easing functions of the moving platforms: each maps t (normally 0..1) to a factor. The elastic
// ones overshoot 0..1 and are undefined exactly where they divide by zero; callers that
// interpolate clamp the result.
#include "minigames/hopsy/config/LerpType.h"

namespace Tidewell {

class EasyType {
public:
    static float Liner(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);
    static float EaseInElastic(float t);
    static float EaseOutElastic(float t);
    static float EaseInOutElastic(float t);

    // The function named by lerpType; t itself for Liner and for any value outside 1..15.
    static float MatchedLerpType(LerpType lerpType, float t);
};

}  // namespace Tidewell
