#include "minigames/trail/session/GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/InstanceSlot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "minigames/trail/ads/AdDisplayer.h"
#include "minigames/trail/services/CharacterManager.h"
#include "minigames/trail/services/ScreenshotSharer.h"
#include "minigames/trail/services/ScoreManager.h"
#include "minigames/trail/services/SoundManager.h"
#include "minigames/trail/session/GameSessionController.h"

namespace Brooktail {

void GameManager::VisitFields(eng::FieldVisitor& f) {
    f("targetFrameRate", targetFrameRate);
    f("startPlayerPosition", startPlayerPosition);
    f("coinFrequency", coinFrequency);
    f("playerController", playerController);
    f("gameSession", gameSession);
}

void GameManager::ResetStatics() {
    Instance = nullptr;
    GameStateChanged.Clear();
    isRestart = false;
    gameCount = 0;
}

GameSessionController* GameManager::Session() const { return dynamic_cast<GameSessionController*>(gameSession.get()); }

void GameManager::State(GameState value) {
    // Setting the state it already has logs and raises nothing. A new manager begins as Prepare,
    // so the Prepare set in Start raises no event unless the state changed before.
    if (value == gameState) return;
    GameState old = gameState;
    gameState = value;
    // Indexed by the enum's number, so a new GameState needs its name here at the matching place.
    static const char* names[] = {"Prepare", "Playing", "Paused", "PreGameOver", "GameOver"};
    eng::Log::Info(std::string("Brooktail: game state ") + names[static_cast<int>(value)]);
    GameStateChanged.Raise(value, old);
}

void GameManager::Awake() {
    eng::InstanceSlot::TakeOver(Instance, this);
}

void GameManager::OnEnable() {
    WhileEnabled(CharacterManager::CurrentCharacterChanged.Connect([this](int index) { CreateNewCharacter(index); }));
    if (auto* session = Session())
        WhileEnabled(session->GameOver.Connect([this] { OnGameSessionOver(); }));
    WhileEnabled(AdDisplayer::CompleteRewardedAdToRecoverLostGame.Connect([this] { RecoverLostGame(); }));
}

void GameManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

void GameManager::Start() {
    eng::Application::targetFrameRate(targetFrameRate);  // the window paces frames by it; vertical sync stays off
    if (ScoreManager::Instance) ScoreManager::Instance->Reset();
    State(GameState::Prepare);
    if (isRestart) {
        // Cleared before starting, so the flag serves one reload and a later ordinary load stays
        // in Prepare.
        isRestart = false;
        StartGame();
    }
}

void GameManager::StartNewSession() {
    if (auto* session = Session()) {
        // A finished session still has its over flag set and no followers left; Reset rebuilds it,
        // or the loop would report game over again after one turn.
        if (session->IsSessionOver()) session->Reset();
        session->StartNewSession();
    }
    State(GameState::Playing);
}

void GameManager::StartGame() { StartCoroutine(CRStartGame(kStartDelay)); }

eng::Co GameManager::CRStartGame(float delay) {
    co_await eng::Wait::Seconds(delay);
    // The leader shows its route only once: no turn starts under a full-screen ad.
    co_await eng::Wait::Until([] { return !AdDisplayer::IsInterstitialComing(); });
    StartNewSession();  // it switches the game to playing
    if (SoundManager::Instance && SoundManager::Instance->HasBackgroundMusic()) SoundManager::Instance->PlayMusic(true);
}

void GameManager::GameOver() {
    if (SoundManager::Instance) {
        SoundManager::Instance->StopMusic();
        SoundManager::Instance->PlaySound("gameOver");
    }
    State(GameState::GameOver);
    // Counted after the state event, so a subscriber reading GameCount during the change to
    // GameOver does not yet see this game included.
    gameCount += 1;
}

void GameManager::OnGameSessionOver() {
    if (ScreenshotSharer::Instance) ScreenshotSharer::Instance->CaptureScreen();
    GameOver();
}

void GameManager::RecoverLostGame() {
    GameSessionController* session = Session();
    if (gameState != GameState::GameOver || !session || !session->RecoverLostGame()) return;
    State(GameState::Playing);
    if (SoundManager::Instance && SoundManager::Instance->HasBackgroundMusic()) SoundManager::Instance->PlayMusic(true);
}

void GameManager::RestartGame(float delay) {
    isRestart = true;
    // The scene name is read when the delay has passed, so the scene active at that moment is the
    // one reloaded.
    Invoke([] { eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name()); }, delay);
}

void GameManager::CreateNewCharacter(int) {
    // The index is not needed: it was stored before the event was raised, and Reset builds leader
    // and flock from the current character.
    if (auto* session = Session()) session->Reset();
}

void GameManager::HidePlayer() {
    if (playerController) playerController->SetActive(false);
}

void GameManager::ShowPlayer() {
    if (playerController) playerController->SetActive(true);
}

}  // namespace Brooktail
