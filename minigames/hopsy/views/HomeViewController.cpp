#include "minigames/hopsy/views/HomeViewController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/ads/MobileAdsManager.h"
#include "minigames/hopsy/ads/LumoAdController.h"
#include "minigames/hopsy/daily/DailyRewardViewController.h"
#include "minigames/hopsy/leaderboard/LeaderboardViewController.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {
constexpr float kButtonsY = 150;
constexpr float kButtonsHiddenY = -200;
constexpr float kLeftOut = -150;
constexpr float kRightOut = 150;

SoundManager* Sound() { return ServicesManager::Instance ? ServicesManager::Instance->SoundManager() : nullptr; }

void MoveX(eng::RectTransform* rect, float x, float time) {
    if (rect && ViewManager::Instance) ViewManager::Instance->MoveRectTo(*rect, {x, rect->anchoredPosition().y}, time);
}

void MoveY(eng::RectTransform* rect, float y, float time) {
    if (rect && ViewManager::Instance) ViewManager::Instance->MoveRectTo(*rect, {rect->anchoredPosition().x, y}, time);
}

void Scale(eng::RectTransform* rect, float from, float to, float time) {
    if (rect && ViewManager::Instance) ViewManager::Instance->ScaleRect(*rect, {from, from}, {to, to}, time);
}

// Puts a hidden element back at once: its running slide stops, one coordinate is set.
void PlaceX(eng::RectTransform* rect, float x) {
    if (!rect) return;
    if (ViewManager::Instance) ViewManager::Instance->StopAnimation(*rect);
    rect->anchoredPosition({x, rect->anchoredPosition().y});
}

void PlaceY(eng::RectTransform* rect, float y) {
    if (!rect) return;
    if (ViewManager::Instance) ViewManager::Instance->StopAnimation(*rect);
    rect->anchoredPosition({rect->anchoredPosition().x, y});
}
}  // namespace

void HomeViewController::VisitFields(eng::FieldVisitor& f) {
    f("topBarTrans", topBarTrans);
    f("gameNameTrans", gameNameTrans);
    f("playButtonTrans", playButtonTrans);
    f("homeBtnTrans", homeBtnTrans);
    f("rewardBtnTrans", rewardBtnTrans);
    f("characterBtnTrans", characterBtnTrans);
    f("settingBtnTrans", settingBtnTrans);
    f("rateAppBtnTrans", rateAppBtnTrans);
    f("soundButtonsTrans", soundButtonsTrans);
    f("musicButtonsTrans", musicButtonsTrans);
    f("nativeShareBtnTrans", nativeShareBtnTrans);
    f("leaderboardBtnTrans", leaderboardBtnTrans);
    f("facebookShareBtnTrans", facebookShareBtnTrans);
    f("soundOnBtn", soundOnBtn);
    f("soundOffBtn", soundOffBtn);
    f("musicOnBtn", musicOnBtn);
    f("musicOffBtn", musicOffBtn);
    f("currentLevelTxt", currentLevelTxt);
    f("totalCoinsTxt", totalCoinsTxt);
    f("dailyRewardViewControl", dailyRewardViewControl);
    f("leaderboardViewController", leaderboardViewController);
    f("settingButtonTurn", settingButtonTurn);
}

void HomeViewController::OnShow() {
    MoveY(topBarTrans.get(), 0, 0.5f);
    Scale(gameNameTrans.get(), 0, 1, 1.0f);
    StartCoroutine(CRShowBottomButtons());
    if (dailyRewardViewControl) dailyRewardViewControl->gameObject().SetActive(false);
    if (leaderboardViewController) leaderboardViewController->gameObject().SetActive(false);
    settingButtonTurn = 1;
    if (currentLevelTxt) currentLevelTxt->text = "LEVEL: " + std::to_string(eng::PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, 1));
    ShowSwitches();
}

void HomeViewController::ShowSwitches() {
    SoundManager* sound = Sound();
    bool soundOn = !sound || !sound->IsSoundOff();
    bool musicOn = !sound || !sound->IsMusicOff();
    if (soundOnBtn) soundOnBtn->SetActive(soundOn);
    if (soundOffBtn) soundOffBtn->SetActive(!soundOn);
    if (musicOnBtn) musicOnBtn->SetActive(musicOn);
    if (musicOffBtn) musicOffBtn->SetActive(!musicOn);
}

eng::Co HomeViewController::CRShowBottomButtons() {
    Scale(playButtonTrans.get(), 0, 1, 0.5f);
    for (auto* button : {homeBtnTrans.get(), rewardBtnTrans.get(), characterBtnTrans.get(), settingBtnTrans.get()}) {
        co_await eng::Wait::Seconds(0.15f);
        MoveY(button, kButtonsY, 0.5f);
    }
}

void HomeViewController::Update() {
    if (totalCoinsTxt && ServicesManager::Instance && ServicesManager::Instance->CoinManager())
        totalCoinsTxt->text = std::to_string(ServicesManager::Instance->CoinManager()->TotalCoins());
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    if (dailyRewardViewControl && dailyRewardViewControl->gameObject().activeSelf())
        dailyRewardViewControl->CloseBtn();
    else if (leaderboardViewController && leaderboardViewController->gameObject().activeSelf())
        leaderboardViewController->CloseBtn();
    else
        BackToHome();
}

void HomeViewController::OnDisable() {
    StopAllCoroutines();
    PlaceY(topBarTrans.get(), 100);
    for (auto* rect : {gameNameTrans.get(), playButtonTrans.get()}) {
        if (!rect) continue;
        if (ViewManager::Instance) ViewManager::Instance->StopAnimation(*rect);
        rect->transform().localScale(eng::Vector3::zero());
    }
    for (auto* rect : {homeBtnTrans.get(), rewardBtnTrans.get(), settingBtnTrans.get(), characterBtnTrans.get()})
        PlaceY(rect, kButtonsHiddenY);
    // The settings columns go back too (the rate button with them), as the settings start closed.
    for (auto* rect : {rateAppBtnTrans.get(), soundButtonsTrans.get(), musicButtonsTrans.get()}) PlaceX(rect, kLeftOut);
    for (auto* rect : {nativeShareBtnTrans.get(), leaderboardBtnTrans.get(), facebookShareBtnTrans.get()})
        PlaceX(rect, kRightOut);
}

// ---- Buttons.

void HomeViewController::PlayBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Ingame", 0.25f);
}

void HomeViewController::CharacterBtn() {
    ViewManager::PlayClickButtonSound();
    if (ViewManager::Instance) ViewManager::Instance->LoadScene("Hopsy_Character", 0.3f);
}

void HomeViewController::NativeShareBtn() {
    ViewManager::PlayClickButtonSound();
    if (ServicesManager::Instance && ServicesManager::Instance->ShareManager()) ServicesManager::Instance->ShareManager()->NativeShare();
}

void HomeViewController::FacebookShareBtn() {
    ViewManager::PlayClickButtonSound();
    if (ServicesManager::Instance && ServicesManager::Instance->ShareManager()) ServicesManager::Instance->ShareManager()->FacebookShare();
}

void HomeViewController::RateAppBtn() {
    ViewManager::PlayClickButtonSound();
    if (ServicesManager::Instance && ServicesManager::Instance->ShareManager())
        eng::Application::OpenURL(ServicesManager::Instance->ShareManager()->AppUrl());
}

void HomeViewController::SoundBtn() {
    ViewManager::PlayClickButtonSound();
    if (SoundManager* sound = Sound()) sound->ToggleSound();
    ShowSwitches();
}

void HomeViewController::MusicBtn() {
    ViewManager::PlayClickButtonSound();
    if (SoundManager* sound = Sound()) sound->ToggleMusic();
    ShowSwitches();
}

void HomeViewController::LeaderboardBtn() {
    ViewManager::PlayClickButtonSound();
    if (!leaderboardViewController) return;
    leaderboardViewController->gameObject().SetActive(true);
    leaderboardViewController->Show();
}

void HomeViewController::CloseSettingBtn() { ViewManager::PlayClickButtonSound(); }

void HomeViewController::SettingBtn() {
    settingButtonTurn = -settingButtonTurn;
    StartCoroutine(CRSettings(settingButtonTurn == -1));
}

eng::Co HomeViewController::CRSettings(bool open) {
    ViewManager::PlayClickButtonSound();
    std::pair<eng::RectTransform*, eng::RectTransform*> pairs[] = {
        {rateAppBtnTrans.get(), nativeShareBtnTrans.get()},
        {soundButtonsTrans.get(), leaderboardBtnTrans.get()},
        {musicButtonsTrans.get(), facebookShareBtnTrans.get()}};
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) co_await eng::Wait::Seconds(0.08f);
        MoveX(pairs[i].first, open ? 0 : kLeftOut, 0.5f);
        MoveX(pairs[i].second, open ? 0 : kRightOut, 0.5f);
    }
}

void HomeViewController::RewardBtn() {
    ViewManager::PlayClickButtonSound();
    StartCoroutine(CRRewardView());
}

eng::Co HomeViewController::CRRewardView() {
    Scale(gameNameTrans.get(), 1, 0, 0.5f);
    Scale(playButtonTrans.get(), 1, 0, 0.5f);
    bool first = true;
    for (auto* button : {homeBtnTrans.get(), rewardBtnTrans.get(), characterBtnTrans.get(), settingBtnTrans.get()}) {
        if (!first) co_await eng::Wait::Seconds(0.15f);
        first = false;
        MoveY(button, kButtonsHiddenY, 0.5f);
    }
    co_await eng::Wait::Seconds(0.5f);
    if (dailyRewardViewControl) {
        dailyRewardViewControl->gameObject().SetActive(true);
        dailyRewardViewControl->Show();
    }
}

void HomeViewController::OnSubViewClose() {
    Scale(gameNameTrans.get(), 0, 1, 1.0f);
    StartCoroutine(CRShowBottomButtons());
}

void HomeViewController::BackToHome() {
    eng::Log::Info("Hopsy: back to the cat game");
    if (cat::MobileAdsManager::Instance) cat::MobileAdsManager::Instance->HideBannerAds();
    eng::Time::timeScale(1);
    if (ServicesManager* services = ServicesManager::Instance.get()) {
        if (services->AdManager() && services->AdManager()->lumoAdController)
            services->AdManager()->lumoAdController->HideBanner(true);
        eng::Object::Destroy(&services->gameObject());
    }
    eng::SceneManager::LoadScene(kCatScene);
    if (ViewManager::Instance) eng::Object::Destroy(&ViewManager::Instance->gameObject());
}

}  // namespace Tidewell
