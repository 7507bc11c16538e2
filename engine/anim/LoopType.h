#pragma once
#include <cstdint>

namespace eng {

// How a looping tween repeats: from the start each time, or back and forth.
enum class LoopType : int32_t { Restart, Yoyo };

}  // namespace eng
