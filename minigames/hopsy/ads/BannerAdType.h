#pragma once
// Which network shows the hopping game's banner.
#include <cstdint>

namespace Tidewell {

enum class BannerAdType : int32_t { NONE = 0, KESTO = 1, LUMO = 2 };

}  // namespace Tidewell
