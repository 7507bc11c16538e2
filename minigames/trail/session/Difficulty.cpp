/*
 * Reads and raises the two stored difficulty values. Until something has been stored, the getters
 * return the initial settings, so the first increase starts from those: with the defaults, turn 4
 * stores 4 steps and a rate of 0.4.
 */
#include "minigames/trail/session/Difficulty.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Mathf.h"

namespace Brooktail {

int Difficulty::PlayerUnlockedMaxStep(const DifficultySettings& s) {
    return eng::PlayerPrefs::GetInt(kMaxStepKey, s.initStepCount);
}

void Difficulty::PlayerUnlockedMaxStep(int value) { eng::PlayerPrefs::SetInt(kMaxStepKey, value); }

float Difficulty::PlayerChangeDirRate(const DifficultySettings& s) {
    return eng::PlayerPrefs::GetFloat(kChangeDirRateKey, s.initChangeDirRate);
}

void Difficulty::PlayerChangeDirRate(float value) { eng::PlayerPrefs::SetFloat(kChangeDirRateKey, value); }

bool Difficulty::AfterTurn(int turnCounter, const DifficultySettings& s) {
    // The first test also keeps the modulo from dividing by zero.
    if (s.turnPerDifficulty <= 0 || turnCounter % s.turnPerDifficulty != 0) return false;
    PlayerUnlockedMaxStep(std::min(PlayerUnlockedMaxStep(s) + s.maxStepIncreasePerDifficulty, s.maxStepCount));
    PlayerChangeDirRate(std::min(PlayerChangeDirRate(s) + s.changeDirRateIncreasePerDifficulty, s.maxChangeDirRate));
    // Also reached when both values already sit at their caps.
    return true;
}

int Difficulty::DrawMinStepCount(int maxStepCount, float spread) {
    float r = eng::Random::Range(-spread, spread);
    // A maximum of 10 and a spread of 0.2 give a result from 8 to 12.
    return eng::Mathf::RoundToInt((1 + r) * static_cast<float>(maxStepCount));
}

}  // namespace Brooktail
