#pragma once
#include <cstdint>

namespace cat::scenepack {

// What a wild animal is doing. Death is part of the set but nothing enters it.
enum class AIState : int32_t { Idle = 0, Move = 1, Hit = 2, Invisible = 3, Death = 4 };

}  // namespace cat::scenepack
