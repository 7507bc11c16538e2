/*
 * The ball's four phases as explicitly numbered values, 0 through 3.
 */
#pragma once
#include <cstdint>

namespace Tidewell {

enum class PlayerState : int32_t { Player_Prepare = 0, Player_Living = 1, Player_Died = 2, Player_CompletedLevel = 3 };

}  // namespace Tidewell
