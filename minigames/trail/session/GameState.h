/*
 * Names the states of a game as an enum with fixed int32_t values.
 */
#pragma once
#include <cstdint>

namespace Brooktail {

enum class GameState : int32_t { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace Brooktail
