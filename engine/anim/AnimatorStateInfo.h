#pragma once
// What a state hook learns about the state of an animator layer.
#include <cstdint>

namespace eng {

struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    int32_t tagHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
};

}  // namespace eng
