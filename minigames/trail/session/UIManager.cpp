#include "minigames/trail/session/UIManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/trail/ads/AdDisplayer.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/services/CoinManager.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/ScreenshotSharer.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/GameManager.h"
#include "minigames/trail/session/GameSessionController.h"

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
    f("recoverButton", recoverButton);
    f("earnCoinsButton", earnCoinsButton);
    f("earnCoinsText", earnCoinsText);
    f("shareButton", shareButton);
}

void UIManager::Awake() { Instance = this; }

void UIManager::OnDestroy() { eng::InstanceSlot::Release(Instance, this); }

bool UIManager::IsGameOverPanelOpen() {
    return Instance && Instance->gameOverUI && Instance->gameOverUI->activeInHierarchy();
}

void UIManager::OnEnable() {
    WhileEnabled(GameManager::GameStateChanged.Connect([this](GameState state, GameState) { OnGameStateChanged(state); }));
    WhileEnabled(ScoreManager::ScoreUpdated.Connect([this](int) { ShowTexts(); }));
    WhileEnabled(ScoreManager::HighscoreUpdated.Connect([this](int) { ShowTexts(); }));
    WhileEnabled(CoinManager::CoinsUpdated.Connect([this](int) { ShowTexts(); }));
    auto bind = [this](eng::Ref<eng::Button>& button, void (UIManager::*action)()) {
        if (button) WhileEnabled(button->onClick.Connect([this, action] { (this->*action)(); }));
    };
    bind(startButton, &UIManager::StartGame);
    bind(endButton, &UIManager::EndGame);
    bind(restartButton, &UIManager::RestartGame);
    bind(homeButton, &UIManager::GoHome);
    bind(recoverButton, &UIManager::WatchVideoToRecover);
    bind(earnCoinsButton, &UIManager::WatchVideoForCoins);
    bind(shareButton, &UIManager::ShareScreenshot);
    WhileEnabled(AdDisplayer::CompleteRewardedAdToEarnCoins.Connect([this] { OnCoinsEarned(); }));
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
    if (state == GameState::GameOver) Invoke([this] { ShowGameOverUI(); }, 1.0f);
    if (state == GameState::Playing) {
        if (inGameUI) inGameUI->SetActive(true);
        CloseGameOverUI();
    }
}

void UIManager::ShowGameOverUI() {
    // A game taken up again within the second before the panel is due shows no panel.
    if (!GameManager::Instance || GameManager::Instance->State() != GameState::GameOver) return;
    coinsEarnedHere = false;
    ShowTexts();
    if (inGameUI) inGameUI->SetActive(false);  // the panel shows the score itself
    if (gameOverUI) gameOverUI->SetActive(true);
    ShowOffers();
}

void UIManager::CloseGameOverUI() {
    if (gameOverUI) gameOverUI->SetActive(false);
}

// While the panel is open the offers follow what the ad layer can serve.
void UIManager::Update() {
    if (IsGameOverPanelOpen()) ShowOffers();
}

void UIManager::ShowOffers() {
    bool videoReady = AdDisplayer::CanShowRewardedAd();
    auto* session = GameManager::Instance ? dynamic_cast<GameSessionController*>(GameManager::Instance->gameSession.get()) : nullptr;
    auto offer = [videoReady](eng::Button* button, bool available) {
        if (!button) return;
        if (button->gameObject().activeSelf() != available) button->gameObject().SetActive(available);
        if (button->interactable() != videoReady) button->interactable(videoReady);
    };
    offer(recoverButton.get(), session && session->CanRecoverLostGame());
    AdDisplayer* ads = AdDisplayer::Instance.get();
    bool coinsOffered = ads && ads->watchAdToEarnCoins && !coinsEarnedHere;
    offer(earnCoinsButton.get(), coinsOffered);
    if (earnCoinsText && ads) {
        std::string label = "+" + std::to_string(ads->rewardedCoins) + " COINS";
        if (earnCoinsText->text != label) earnCoinsText->text = label;
    }
    if (shareButton) {
        bool picture = ScreenshotSharer::Instance && ScreenshotSharer::Instance->Screenshot();
        if (shareButton->gameObject().activeSelf() != picture) shareButton->gameObject().SetActive(picture);
    }
}

void UIManager::WatchVideoToRecover() {
    if (AdDisplayer::Instance) AdDisplayer::Instance->ShowRewardedAdToRecoverLostGame();
}

void UIManager::WatchVideoForCoins() {
    if (AdDisplayer::Instance) AdDisplayer::Instance->ShowRewardedAdToEarnCoins();
}

void UIManager::OnCoinsEarned() {
    if (!CoinManager::Instance || !AdDisplayer::Instance) return;
    CoinManager::Instance->AddCoins(AdDisplayer::Instance->rewardedCoins);
    eng::Log::Info("Brooktail: the video earned " + std::to_string(AdDisplayer::Instance->rewardedCoins) + " coins");
    coinsEarnedHere = true;
    ShowOffers();
}

void UIManager::ShareScreenshot() {
    if (ScreenshotSharer::Instance) ScreenshotSharer::Instance->Share();
}

void UIManager::StartGame() {
    if (GameManager::Instance) GameManager::Instance->StartGame();
}

void UIManager::EndGame() {
    if (GameManager::Instance) GameManager::Instance->GameOver();
}

// The panel closes at once, which lets a due interstitial show before the reloaded game starts.
void UIManager::RestartGame() {
    CloseGameOverUI();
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
