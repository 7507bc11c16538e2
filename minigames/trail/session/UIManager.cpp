/*
 * Ties the game's events to its screens and the buttons to GameManager. While enabled, it listens
 * for state, score, best score and coin changes; a number change makes it reread the current
 * values from the services, and a state change switches the panels. The button handlers only pass
 * the request on, apart from the way home, which takes the mini-game's services down before
 * loading the other scene.
 */
#include "minigames/trail/session/UIManager.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/trail/ads/AdDisplayer.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/GameManager.h"

namespace Brooktail {

void UIManager::VisitFields(eng::FieldVisitor& f) {
    f("inGameUI", inGameUI);
    f("gameOverUI", gameOverUI);
    f("scoreText", scoreText);
    f("bestScoreText", bestScoreText);
    f("coinText", coinText);
    f("finalScoreText", finalScoreText);
    f("startButton", startButton);
    f("endButton", endButton);
    f("restartButton", restartButton);
    f("homeButton", homeButton);
}

void UIManager::OnEnable() {
    stateToken = GameManager::GameStateChanged.Subscribe([this](GameState state, GameState) { OnGameStateChanged(state); });
    // The new value that comes with the event is ignored: ShowTexts reads the services again, so
    // one handler serves three events and the texts agree with each other.
    scoreToken = ScoreManager::ScoreUpdated.Subscribe([this](int) { ShowTexts(); });
    bestToken = ScoreManager::HighscoreUpdated.Subscribe([this](int) { ShowTexts(); });
    coinToken = CoinManager::CoinsUpdated.Subscribe([this](int) { ShowTexts(); });
    // Each token is stored beside the button that gave it, so OnDisable can undo exactly the
    // subscriptions made here. Buttons left unset are skipped.
    auto bind = [this](eng::Ref<eng::Button>& button, void (UIManager::*action)()) {
        if (button) clicks.push_back({button, button->onClick.Subscribe([this, action] { (this->*action)(); })});
    };
    bind(startButton, &UIManager::StartGame);
    bind(endButton, &UIManager::EndGame);
    bind(restartButton, &UIManager::RestartGame);
    bind(homeButton, &UIManager::GoHome);
}

void UIManager::OnDisable() {
    GameManager::GameStateChanged.Unsubscribe(stateToken);
    ScoreManager::ScoreUpdated.Unsubscribe(scoreToken);
    ScoreManager::HighscoreUpdated.Unsubscribe(bestToken);
    CoinManager::CoinsUpdated.Unsubscribe(coinToken);
    for (auto& [button, token] : clicks)
        if (button) button->onClick.Unsubscribe(token);
    // Emptying the list keeps the next OnEnable from adding to tokens that are already spent.
    clicks.clear();
}

void UIManager::Start() {
    if (gameOverUI) gameOverUI->SetActive(false);
    ShowTexts();
}

void UIManager::ShowTexts() {
    // Text and service are checked line by line, so a missing one leaves only its own number
    // untouched.
    if (scoreText && ScoreManager::Instance) scoreText->text = std::to_string(ScoreManager::Instance->Score);
    if (bestScoreText && ScoreManager::Instance) bestScoreText->text = "BEST " + std::to_string(ScoreManager::Instance->HighScore);
    if (coinText && CoinManager::Instance) coinText->text = std::to_string(CoinManager::Instance->Coins());
    if (finalScoreText && ScoreManager::Instance) finalScoreText->text = std::to_string(ScoreManager::Instance->Score);
}

void UIManager::OnGameStateChanged(GameState state) {
    // The panel waits 1 second, and ShowGameOverUI refreshes the texts just before showing it, so
    // the final score is the one held at that moment.
    if (state == GameState::GameOver) Invoke([this] { ShowGameOverUI(); }, 1.0f);
    if (state == GameState::Playing) {
        if (inGameUI) inGameUI->SetActive(true);
        if (gameOverUI) gameOverUI->SetActive(false);
    }
}

void UIManager::ShowGameOverUI() {
    ShowTexts();
    if (gameOverUI) gameOverUI->SetActive(true);
}

void UIManager::StartGame() {
    if (GameManager::Instance) GameManager::Instance->StartGame();
}

void UIManager::EndGame() {
    if (GameManager::Instance) GameManager::Instance->GameOver();
}

void UIManager::RestartGame() {
    if (GameManager::Instance) GameManager::Instance->RestartGame(0.2f);
}

void UIManager::GoHome() {
    // Takes the whole game object that carries the service, not just the component; a service that
    // does not exist is passed over.
    auto destroy = [](eng::Behaviour* service) {
        if (service) eng::Object::Destroy(&service->gameObject());
    };
    destroy(ScoreManager::Instance.get());
    destroy(SoundManager::Instance.get());
    destroy(CoinManager::Instance.get());
    destroy(CharacterManager::Instance.get());
    destroy(AdDisplayer::Instance.get());
    // The banner manager belongs to the cat game, so it is told to hide its banners and is not
    // destroyed like the services above.
    if (cat::MobileAdsManager::Instance) cat::MobileAdsManager::Instance->HideBannerAds();
    eng::SceneManager::LoadScene(kHomeScene);
}

}  // namespace Brooktail
