#include "minigames/trail/services/ScoreManager.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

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
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void ScoreManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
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
        HasNewHighScore = false;
    }
}

}  // namespace Brooktail
