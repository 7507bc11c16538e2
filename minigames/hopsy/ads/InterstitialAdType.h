#pragma once
// A network an interstitial rule may try.
#include <cstdint>

namespace Tidewell {

enum class InterstitialAdType : int32_t { LUMO = 0, KESTO = 1 };

}  // namespace Tidewell
