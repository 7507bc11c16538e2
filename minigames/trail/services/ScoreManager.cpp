/*
 * Counts one game's score and compares it with the best after each addition, storing a new best at
 * once, so the end of a game needs no save step. Reset begins a game: it zeroes the score and
 * reloads the best.
 */
#include "minigames/trail/services/ScoreManager.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"

namespace Brooktail {

void ScoreManager::VisitFields(eng::FieldVisitor& f) {
    f("Score", Score);
    f("HighScore", HighScore);
    f("HasNewHighScore", HasNewHighScore);
}

void ScoreManager::ResetStatics() {
    Instance = nullptr;
    ScoreUpdated.Clear();
    HighscoreUpdated.Clear();
    ScoreUpdated.Subscribe([](int) {});
    HighscoreUpdated.Subscribe([](int) {});
}

void ScoreManager::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void ScoreManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void ScoreManager::Reset() {
    Score = 0;
    HighScore = eng::PlayerPrefs::GetInt(kHighScoreKey, 0);
    HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
    Score += amount;
    ScoreUpdated.Raise(Score);
    if (Score > HighScore) {
        HighScore = Score;
        eng::PlayerPrefs::SetInt(kHighScoreKey, HighScore);
        HighscoreUpdated.Raise(HighScore);
        HasNewHighScore = true;
    } else {
        // The flag describes the last addition only: with a best of 10, reaching 12 sets it, and
        // adding 0 afterwards clears it, since 12 is not above 12.
        HasNewHighScore = false;
    }
}

}  // namespace Brooktail
