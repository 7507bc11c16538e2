#pragma once
#include <cstdint>

namespace cat {

// Who moves the cat: the player's stick, or navigation towards a target.
enum class PlayerState : int32_t { Control = 0, Agent = 1 };

}  // namespace cat
