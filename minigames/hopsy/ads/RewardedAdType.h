#pragma once
// A network a rewarded video may come from.
#include <cstdint>

namespace Tidewell {

enum class RewardedAdType : int32_t { LUMO = 0, KESTO = 1 };

}  // namespace Tidewell
