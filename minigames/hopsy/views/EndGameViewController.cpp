#include "minigames/hopsy/views/EndGameViewController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {
const eng::Color kCompletedColor(0, 1, 0, 1);
const eng::Color kFailedColor(1, 0, 0, 1);
constexpr float kButtonsY = 150;
constexpr float kButtonsHiddenY = -200;

CoinManager* Coins() { return ServicesManager::Instance ? ServicesManager::Instance->CoinManager() : nullptr; }
}  // namespace

void EndGameViewController::VisitFields(eng::FieldVisitor& f) {
    f("topBarTrans", topBarTrans);
    f("nextLevelTxt", nextLevelTxt);
    f("totalCoinsTxt", totalCoinsTxt);
    f("levelResultTxt", levelResultTxt);
    f("midBarCanvasGroup", midBarCanvasGroup);
    f("collectedCoinsTxt", collectedCoinsTxt);
    f("doubleCoinsBtn", doubleCoinsBtn);
    f("playBtnTrans", playBtnTrans);
    f("playTxt", playTxt);
    f("shareBtnTrans", shareBtnTrans);
    f("characterBtnTrans", characterBtnTrans);
    f("homeBtnTrans", homeBtnTrans);
}

void EndGameViewController::OnShow() {
    IngameManager* game = IngameManager::Instance.get();
    bool completed = game && game->IngameState() == IngameState::Ingame_CompletedLevel;
    if (levelResultTxt) {
        levelResultTxt->text = completed ? "LEVEL COMPLETED !" : "LEVEL FAILED !";
        levelResultTxt->color = completed ? kCompletedColor : kFailedColor;
    }
    if (playTxt) playTxt->text = completed ? "CONTINUE" : "REPLAY";
    ViewManager* views = ViewManager::Instance.get();
    if (views && topBarTrans) views->MoveRectTo(*topBarTrans, {topBarTrans->anchoredPosition().x, 0}, 0.5f);
    if (views && levelResultTxt) views->ScaleRect(*levelResultTxt->gameObject().GetComponent<eng::RectTransform>(), {0, 0}, {1, 1}, 0.75f);
    StartCoroutine(CRShowButtons());
    if (nextLevelTxt)
        nextLevelTxt->text = "NEXT LEVEL: " + std::to_string(eng::PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, 1));
    CoinManager* coins = Coins();
    bool anyCoins = coins && coins->CollectedCoins() >= 1;
    if (midBarCanvasGroup) {
        midBarCanvasGroup->gameObject().SetActive(anyCoins);
        if (anyCoins) {
            if (doubleCoinsBtn) doubleCoinsBtn->SetActive(ServicesManager::IsRewardedVideoReady());
            if (views) views->FadeCanvasGroup(*midBarCanvasGroup, 0, 1, 0.5f);
        }
    }
}

eng::Co EndGameViewController::CRShowButtons() {
    if (ViewManager* views = ViewManager::Instance.get(); views && playBtnTrans)
        views->ScaleRect(*playBtnTrans, {0, 0}, {1, 1}, 0.5f);
    for (auto* button : {shareBtnTrans.get(), characterBtnTrans.get(), homeBtnTrans.get()}) {
        co_await eng::Wait::Seconds(0.15f);
        if (ViewManager* views = ViewManager::Instance.get(); views && button)
            views->MoveRectTo(*button, {button->anchoredPosition().x, kButtonsY}, 0.5f);
    }
}

void EndGameViewController::Update() {
    if (CoinManager* coins = Coins()) {
        if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(coins->TotalCoins());
        if (collectedCoinsTxt) collectedCoinsTxt->text = std::to_string(coins->CollectedCoins());
    }
}

void EndGameViewController::OnDisable() {
    ViewManager* views = ViewManager::Instance.get();
    auto stop = [views](eng::RectTransform* rect) {
        if (views && rect) views->StopAnimation(*rect);
        return rect != nullptr;
    };
    if (stop(topBarTrans.get())) topBarTrans->anchoredPosition({topBarTrans->anchoredPosition().x, 200});
    if (levelResultTxt) {
        auto* rect = levelResultTxt->gameObject().GetComponent<eng::RectTransform>();
        if (stop(rect)) rect->transform().localScale(eng::Vector3::zero());
    }
    if (midBarCanvasGroup) {
        if (views) views->StopAnimation(*midBarCanvasGroup);
        midBarCanvasGroup->alpha = 0;
    }
    if (stop(playBtnTrans.get())) playBtnTrans->transform().localScale(eng::Vector3::zero());
    for (auto* button : {shareBtnTrans.get(), characterBtnTrans.get(), homeBtnTrans.get()})
        if (stop(button)) button->anchoredPosition({button->anchoredPosition().x, kButtonsHiddenY});
}

void EndGameViewController::ClaimBtn() {
    ViewManager::PlayClickButtonSound();
    if (midBarCanvasGroup) midBarCanvasGroup->gameObject().SetActive(false);
    CoinManager* coins = Coins();
    if (coins && ServicesManager::Instance->RewardCoinManager()) {
        eng::Log::Info("Hopsy: claimed " + std::to_string(coins->CollectedCoins()) + " coins");
        ServicesManager::Instance->RewardCoinManager()->RewardTotalCoins(coins->CollectedCoins(), kClaimDelay);
    }
}

void EndGameViewController::DoubleCoinsBtn() {
    ViewManager::PlayClickButtonSound();
    if (doubleCoinsBtn) doubleCoinsBtn->SetActive(false);
    ServicesManager::ShowRewardedVideo();
}

void EndGameViewController::PlayBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene(IngameManager::kSceneName, kLoadDelay);
}

void EndGameViewController::ShareBtn() {
    ViewManager::PlayClickButtonSound();
    if (ServicesManager::Instance && ServicesManager::Instance->ShareManager()) ServicesManager::Instance->ShareManager()->NativeShare();
}

void EndGameViewController::CharacterBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Character", kLoadDelay);
}

void EndGameViewController::HomeBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Home", kLoadDelay);
}

}  // namespace Tidewell
