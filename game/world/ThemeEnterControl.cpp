#include "game/world/ThemeEnterControl.h"

#include "engine/ads/VideoAdErrors.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/MobileAdsManager.h"
#include "game/menus/MenuSceneChange.h"
#include "game/menus/UICourtyard.h"
#include "game/startup/AudioManager.h"

namespace cat {

namespace {
constexpr const char* kVideoPlacement = "pawvellaVideo";

void PlayClick(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager::Instance && clip) AudioManager::Instance->PlaySound(clip, true);
}
}  // namespace

void ThemeEnterControl::VisitFields(eng::FieldVisitor& f) {
    f("IsAutoExit", IsAutoExit);
    f("IsPlay", IsPlay);
    f("AniSet", AniSet);
    f("Sounds", Sounds);
    f("ParentSet", ParentSet);
    f("ClickClip", ClickClip);
    f("MoveSet", MoveSet);
    f("BeforePos", BeforePos);
    f("BeforeScale", BeforeScale);
    f("BeforeRotate", BeforeRotate);
    f("Rides", Rides);
    f("ExitAds", ExitAds);
    f("PutBacks", PutBacks);
}

// ---- the door ----

void ThemeEnterControl::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Animal") || IsPlay) return;
    if (UICourtyard::Instance) UICourtyard::Instance->ShowEnterButton(this);
    auto* move = other.GetComponent<PlayerMove>();
    if (!move) move = other.GetComponentInParent<PlayerMove>();
    MoveSet = move;
}

void ThemeEnterControl::OnTriggerExit(eng::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    if (UICourtyard::Instance) UICourtyard::Instance->HideEnterButton();
}

// ---- on and off ----

eng::Rigidbody* ThemeEnterControl::CatBody() const {
    if (!MoveSet) return nullptr;
    if (MoveSet->rig) return MoveSet->rig.get();
    return MoveSet->GetComponent<eng::Rigidbody>();
}

void ThemeEnterControl::PlayRide() {
    if (!AniSet) return;
    AniSet->Rewind();
    AniSet->Play();
}

void ThemeEnterControl::Enter() {
    if (!MoveSet || !ParentSet || IsPlay) return;  // nobody at the door, or already riding
    IsPlay = true;
    ++Rides;
    if (Sounds) Sounds->SetActive(true);
    PlayClick(ClickClip);
    eng::Transform& cat = MoveSet->transform();
    BeforePos = cat.position();
    BeforeRotate = cat.rotation();
    BeforeScale = cat.localScale();
    if (auto* body = CatBody()) {
        body->velocity(eng::Vector3());
        body->isKinematic = true;
    }
    cat.SetParent(ParentSet.get(), true);
    const bool pawvella = MoveSet->gameObject().name().find("Pawvella") != std::string::npos;
    cat.localPosition(pawvella ? eng::Vector3(0, 0, -1) : eng::Vector3());
    cat.localRotation(eng::Quaternion::identity());
    MenuSceneChange::SetTouchControls(false);
    PlayRide();
    if (IsAutoExit) m_autoExit = StartCoroutine(ExitAfter(AniSet ? AniSet->length() : 0.0f));
}

eng::Co ThemeEnterControl::ExitAfter(float seconds) {
    co_await eng::Wait::Seconds(seconds);
    m_autoExit = {};
    Exit();
}

void ThemeEnterControl::Exit() {
    PlayClick(ClickClip);
    Invoke([this] { ExitDecision(); }, kExitDelay);
}

void ThemeEnterControl::ExitDecision() {
    if (eng::Random::Range(0, 3) == 1) {
        auto* ads = MobileAdsManager::Instance.get();
        if (ads && ads->IsInterstitialReady()) {
            ++ExitAds;
            // Re-armed on each exit: an ad that never closed leaves no second put-back behind.
            m_interstitialClosed = ads->InterstitialClosed.ConnectOnce([this] { PutBack(); });
            ads->ShowInterstitial();
            return;
        }
        if (ads && ads->IsCanRequestAds() && ads->IsLumoAdsReady) {
            ++ExitAds;
            eng::ads::VideoAds::Show(kVideoPlacement, this);
            return;
        }
    }
    PutBack();
}

void ThemeEnterControl::PutBack() {
    if (!IsPlay) return;  // an auto exit already did, or the cat never got on
    IsPlay = false;
    ++PutBacks;
    StopCoroutine(m_autoExit);  // a ride left early does not end the next one
    m_autoExit = {};
    if (Sounds) Sounds->SetActive(false);
    PlayRide();  // back to the ride's rest pose
    if (MoveSet) {
        eng::Transform& cat = MoveSet->transform();
        cat.SetParent(nullptr, true);
        cat.position(BeforePos);
        cat.rotation(BeforeRotate);
        cat.localScale(BeforeScale);
        if (auto* body = CatBody()) {
            body->isKinematic = false;
            // A kinematic body's velocity is measured from its ride; none of it is carried off
            // (a spin would tip the cat, whose rotation the solver does not free again).
            body->velocity(eng::Vector3());
            body->angularVelocity(eng::Vector3());
        }
    }
    MenuSceneChange::SetTouchControls(true);
    if (UICourtyard::Instance) UICourtyard::Instance->ShowEnterButton(this);
}

// ---- the exit video ----

void ThemeEnterControl::VideoEnded(const std::string& placementId) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadLumoAds(placementId);
    PutBack();
}

void ThemeEnterControl::OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                                             const std::string& message) {
    eng::Log::Info(std::string("OnLumoAdsShowFailure: [") + eng::ads::NameOf(error) + "]: " + message);
    VideoEnded(placementId);
}

void ThemeEnterControl::OnLumoAdsShowStart(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowStart: " + placementId);
}

void ThemeEnterControl::OnLumoAdsShowClick(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowClick: " + placementId);
}

void ThemeEnterControl::OnLumoAdsShowComplete(const std::string& placementId,
                                              eng::ads::VideoAdShowCompletion completion) {
    eng::Log::Info(std::string("OnLumoAdsShowComplete: [") + eng::ads::NameOf(completion) + "]: " + placementId);
    VideoEnded(placementId);
}

}  // namespace cat
