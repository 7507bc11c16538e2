/*
 * Gives the game loop's four states fixed 32-bit integer values.
 */
#pragma once
#include <cstdint>

namespace Tidewell {

enum class IngameState : int32_t { Ingame_Playing = 0, Ingame_Revive = 1, Ingame_GameOver = 2, Ingame_CompletedLevel = 3 };

}  // namespace Tidewell
