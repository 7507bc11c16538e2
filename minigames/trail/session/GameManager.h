#pragma once
// The mini-game's state and its flow: prepare, play, game over (with a picture of the screen),
// restart by reloading the scene (the reloaded manager then starts by itself 0.05 s later, or
// once the interstitial that the restart let through has closed), a lost game taken up again
// after a video, and a new character.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "minigames/trail/session/GameState.h"

namespace Brooktail {

class GameSessionController;

class GameManager : public eng::Behaviour {
    PAW_COMPONENT(GameManager)

    static constexpr float kStartDelay = 0.05f;
    static inline eng::Ref<GameManager> Instance;
    static inline eng::Event<GameState, GameState> GameStateChanged;
    static inline bool isRestart = false;
    static inline int gameCount = 0;

    int32_t targetFrameRate = 30;
    eng::Vector3 startPlayerPosition;  // a designer's note of where the player starts; nothing moves it
    float coinFrequency = 0.1f;
    eng::Ref<eng::GameObject> playerController;
    eng::Ref<eng::Behaviour> gameSession;  // the GameSessionController

    void VisitFields(eng::FieldVisitor& f) override;

    GameState State() const { return gameState; }
    void State(GameState value);
    static int GameCount() { return gameCount; }

    void StartNewSession();
    void StartGame();
    void GameOver();
    // The reward of the video offered on the game-over panel: a lost session goes on where it
    // ended and the game plays again. Only while the game is over and the session allows it.
    void RecoverLostGame();
    void RestartGame(float delay);
    void CreateNewCharacter(int curChar);
    void HidePlayer();
    void ShowPlayer();

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&GameManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameSessionController* Session() const;
    void OnGameSessionOver();
    eng::Co CRStartGame(float delay);
    GameState gameState = GameState::Prepare;
};

}  // namespace Brooktail
