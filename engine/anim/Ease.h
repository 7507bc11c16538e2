#pragma once
// Easing curves of tweens: each maps linear progress t in [0, 1] to eased progress, 0 at 0 and
// 1 at 1 (Back and Elastic overshoot in between).
#include <cstdint>

namespace eng {

enum class Ease : int32_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace eng
