#pragma once
// What the game and state hooks learn about a state of an animator layer: its name and tag (as
// hashes), how far through it is (normalizedTime: 0 at the start, 1 after one pass of its clip,
// growing past 1 while it loops or holds its last frame) and its length in seconds.
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorGraph.h"

namespace eng {

struct AnimatorStateInfo {
    int32_t fullPathHash = 0;  // hash of "<layer name>.<state name>"
    int32_t shortNameHash = 0;
    int32_t tagHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool valid = false;  // false for the next state when no cross-fade runs

    bool IsName(std::string_view name) const {
        int32_t h = AnimatorNameHash(name);
        return valid && (h == shortNameHash || h == fullPathHash);
    }
    bool IsTag(std::string_view tag) const { return valid && AnimatorNameHash(tag) == tagHash; }
};

}  // namespace eng
