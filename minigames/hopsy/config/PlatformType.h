#pragma once
#include <cstdint>

namespace Tidewell {

// Shape of a platform.
enum class PlatformType : int32_t { SQUARE = 0, HEXAGON = 1, HEPTAGON = 2, OCTAGON = 3, CIRCLE = 4 };

}  // namespace Tidewell
