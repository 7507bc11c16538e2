#pragma once
// The screens that steer a game: the in-game screen with score, best score and coins, the
// game-over panel (1 s after the end) with the picture of the end and its share button, the two
// video offers (bring the front follower back, once per session; earn coins, once per panel),
// restart and the way home to the cat game. The offers show only while the ad layer can serve
// a video. The newest instance answers whether the panel is open.
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/trail/session/GameState.h"

namespace Brooktail {

class UIManager : public eng::Behaviour {
    PAW_COMPONENT(UIManager)

    static constexpr const char* kHomeScene = "MainScene";
    static inline eng::Ref<UIManager> Instance;

    eng::Ref<eng::GameObject> inGameUI;
    eng::Ref<eng::GameObject> gameOverUI;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> finalScoreText;
    eng::Ref<eng::Button> startButton;
    eng::Ref<eng::Button> endButton;
    eng::Ref<eng::Button> restartButton;
    eng::Ref<eng::Button> homeButton;
    eng::Ref<eng::Button> recoverButton;
    eng::Ref<eng::Button> earnCoinsButton;
    eng::Ref<eng::Text> earnCoinsText;
    eng::Ref<eng::Button> shareButton;

    void VisitFields(eng::FieldVisitor& f) override;

    void StartGame();
    void EndGame();
    void RestartGame();
    // Leaves the mini-game: its long-lived services go, the cat game's banners hide, and
    // "MainScene" loads at once.
    void GoHome();
    void ShowGameOverUI();
    void WatchVideoToRecover();
    void WatchVideoForCoins();
    void ShareScreenshot();
    static bool IsGameOverPanelOpen();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&UIManager::ResetStatics};

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);
    void ShowTexts();
    void ShowOffers();
    void CloseGameOverUI();
    void OnCoinsEarned();
    bool coinsEarnedHere = false;
};

}  // namespace Brooktail
