#pragma once
// The stored difficulty of the mini-game: the leader's maximum hop count "MaxStepCount" and
// its direction-change rate "ChangeDirRate". Both grow every few turns up to their caps and
// stay stored for later games.
namespace Brooktail {

struct DifficultySettings {
    int initStepCount = 3;
    int maxStepCount = 15;
    int maxStepIncreasePerDifficulty = 1;
    float initChangeDirRate = 0.3f;
    float maxChangeDirRate = 0.8f;
    float changeDirRateIncreasePerDifficulty = 0.1f;
    int turnPerDifficulty = 4;
};

class Difficulty {
public:
    static constexpr const char* kMaxStepKey = "MaxStepCount";
    static constexpr const char* kChangeDirRateKey = "ChangeDirRate";

    static int PlayerUnlockedMaxStep(const DifficultySettings& s);
    static void PlayerUnlockedMaxStep(int value);
    static float PlayerChangeDirRate(const DifficultySettings& s);
    static void PlayerChangeDirRate(float value);
    // After `turnCounter` turns: on every turnPerDifficulty-th one (never when it is 0 or less)
    // the stored values step up to their caps. True when a step happened.
    static bool AfterTurn(int turnCounter, const DifficultySettings& s);
    // The turn's lower hop bound: round((1 + r) * max) with r uniform in [-spread, +spread].
    static int DrawMinStepCount(int maxStepCount, float stepRandomPercentage);
};

}  // namespace Brooktail
