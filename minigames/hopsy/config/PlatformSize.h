/*
 * Platform sizes, chosen per group and used when requesting a platform.
 */
#pragma once
#include <cstdint>

namespace Tidewell {

enum class PlatformSize : int32_t { SMALL = 0, NORMAL = 1, BIG = 2 };

}  // namespace Tidewell
