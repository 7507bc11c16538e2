#pragma once
// The score of one game and the stored best score "HIGHSCORE". A single instance that
// survives scene loads; a later copy removes itself at once.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace Brooktail {

class ScoreManager : public eng::Behaviour {
    PAW_COMPONENT(ScoreManager)

    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static inline eng::Ref<ScoreManager> Instance;
    static inline eng::Event<int> ScoreUpdated;
    static inline eng::Event<int> HighscoreUpdated;

    int32_t Score = 0;
    int32_t HighScore = 0;
    bool HasNewHighScore = false;

    void VisitFields(eng::FieldVisitor& f) override;
    void Reset();
    void AddScore(int amount);

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&ScoreManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override { Reset(); }
    void OnDestroy() override;
};

}  // namespace Brooktail
