#include "game/toys/CanShowButton.h"

#include "engine/ads/VideoAdErrors.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"

namespace cat {

namespace {
constexpr const char* kHaveBuyBall = "HaveBuyBall";
constexpr const char* kMoveCat = "MoveCat";
constexpr const char* kRewardedPlacement = "pawvella";
}  // namespace

void CanShowButton::VisitFields(eng::FieldVisitor& f) {
    f("Button", Button);
    f("ButtonPoint", ButtonPoint);
    f("UpgradeLight", UpgradeLight);
    f("Ball", Ball);
    f("BallPos", BallPos);
    f("Particle", Particle);
    f("ParticlePos", ParticlePos);
    f("ParticleSet", ParticleSet);
    f("GuidePanel", GuidePanel);
    f("PlayerSet", PlayerSet);
    f("Rewards", Rewards);
}

void CanShowButton::RegisterActions() {
    eng::UiActions::Register<CanShowButton>("ClickButton", &CanShowButton::ClickButton);
}

// ---- lifecycle ----

void CanShowButton::Awake() {
    Insatnce = this;
    if (Ball) BallPos = Ball->transform().localPosition();
}

void CanShowButton::OnEnable() {
    const auto* ads = MobileAdsManager::Instance.get();
    Show(ButtonPoint, eng::PlayerPrefs::GetInt(kHaveBuyBall) == 0 && ads && ads->IsCanShowReward());
    Show(Button, true);
    Show(UpgradeLight, false);
    if (!PlayerSet) return;
    WhileEnabled(PlayerSet->MoveComplete.Connect([self = eng::Ref<CanShowButton>(this)](eng::Object* s, int t) {
        if (self) self->CloseGuide(s, t);
    }));
    WhileEnabled(PlayerSet->EntryEnded.Connect([self = eng::Ref<CanShowButton>(this)] {
        if (self) self->CheckGuide();
    }));
}

// ---- the ball button ----

void CanShowButton::ClickButton() {
    if (eng::PlayerPrefs::GetInt(kHaveBuyBall) == 0) {
        auto* ads = MobileAdsManager::Instance.get();
        if (ads && ads->IsCanRequestAds() && ads->IsLumoRewardAdsReady && BadgeShowing()) {
            eng::ads::VideoAds::Show(kRewardedPlacement, this);
            return;
        }
        if (ads && ads->IsRewardedAdReady() && BadgeShowing()) {
            m_rewardAdCall = ads->RewardAdClosed.ConnectOnce([this] { RewardAdCall(); });
            ads->ShowRewardedAd();
            return;
        }
    }
    ResetBall();
}

void CanShowButton::ResetBall() {
    if (!Ball) return;
    if (!Ball->activeSelf()) Ball->SetActive(true);
    if (auto* body = Ball->GetComponent<eng::Rigidbody>()) {
        body->velocity(eng::Vector3());
        body->angularVelocity(eng::Vector3());  // or it rolls off its spot at once
    }
    Ball->transform().localPosition(BallPos);
}

void CanShowButton::RewardAdCall() {
    Rewarded();  // the primary network's reward never unlocks: the badge comes back next time
}

void CanShowButton::Rewarded() {
    ++Rewards;
    ResetBall();
    Show(ButtonPoint, false);
    Show(UpgradeLight, true);
    StopCoroutine(m_light);
    m_light = StartCoroutine(LightFor());
}

eng::Co CanShowButton::LightFor() {
    co_await eng::Wait::Seconds(kLightSeconds);
    Show(UpgradeLight, false);
}

bool CanShowButton::BadgeShowing() const { return ButtonPoint && ButtonPoint->activeSelf(); }

void CanShowButton::Show(const eng::Ref<eng::GameObject>& target, bool show) {
    if (target && target->activeSelf() != show) target->SetActive(show);
}

// ---- the video network's answers ----

void CanShowButton::OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                                         const std::string& message) {
    eng::Log::Info(std::string("OnLumoAdsShowFailure: [") + eng::ads::NameOf(error) + "]: " + message);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadLumoAds(placementId);
}

void CanShowButton::OnLumoAdsShowStart(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowStart: " + placementId);
}

void CanShowButton::OnLumoAdsShowClick(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowClick: " + placementId);
}

void CanShowButton::OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) {
    eng::Log::Info(std::string("OnLumoAdsShowComplete: [") + eng::ads::NameOf(completion) + "]: " + placementId);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadLumoAds(placementId);
    switch (completion) {
        case eng::ads::VideoAdShowCompletion::Completed:
            eng::Log::Info("Lumo Ads Rewarded Ad Completed");
            eng::PlayerPrefs::SetInt(kHaveBuyBall, 1);
            Rewarded();
            break;
        case eng::ads::VideoAdShowCompletion::Skipped: eng::Log::Info("Lumo Ads Rewarded Ad Skipped"); break;
        default: eng::Log::Info("Lumo Ads Rewarded Ad Unknown status"); break;
    }
}

// ---- the first-visit guide ----

void CanShowButton::CheckGuide() {
    if (eng::PlayerPrefs::GetInt(kMoveCat) != 0) return;
    StopCoroutine(m_particle);
    StopCoroutine(m_guideTimeout);
    m_particle = StartCoroutine(ParticleEvery());
    if (Particle) Particle->transform().localPosition(ParticlePos);
    Show(GuidePanel, true);
    m_guideTimeout = StartCoroutine(GuideTimeout());
}

eng::Co CanShowButton::ParticleEvery() {
    co_await eng::Wait::Seconds(kParticleFirst);
    for (;;) {
        if (ParticleSet) ParticleSet->Play();
        co_await eng::Wait::Seconds(kParticleEvery);
    }
}

eng::Co CanShowButton::GuideTimeout() {
    co_await eng::Wait::Seconds(kGuideSeconds);
    m_guideTimeout = {};
    EndGuide();
}

void CanShowButton::CloseGuide(eng::Object* /*sender*/, int type) {
    if (type == -1 || eng::PlayerPrefs::GetInt(kMoveCat) == 1) return;  // -1 is the entry's reset
    EndGuide();
}

void CanShowButton::EndGuide() {
    eng::PlayerPrefs::SetInt(kMoveCat, 1);
    StopCoroutine(m_particle);
    m_particle = {};
    StopCoroutine(m_guideTimeout);
    m_guideTimeout = {};
    Show(GuidePanel, false);
}

}  // namespace cat
