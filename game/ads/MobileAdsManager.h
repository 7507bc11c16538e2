#pragma once
// The app's one advertising front, alive for the whole process from the first scene that holds
// it. It fronts the primary network (top and bottom banner, one interstitial, one rewarded ad)
// and the video network (the scene-change video and the rewarded video), decides whether a
// scene change shows an ad first, and turns the networks' "closed" callbacks into its own
// events on the next frame. Callers test `Instance` before every use; the startup scenes, which
// sit below this folder, reach it through `SceneAds`, which it plugs while it lives.
//
//   Awake           one copy only; survives loads; request configuration; starts both networks
//   Update          raises InterstitialClosed, then RewardAdClosed, for closes flagged earlier
//   ShowInterstitialAds(scene)   a scene change with a possible ad first ("" asks for an ad alone)
//
// No ad traffic at all while the device's local date lies in the blackout window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/ads/InitializationStatus.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RequestConfiguration.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/VideoAdInitListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace cat {

// Where a banner is asked for: upper centre is the top banner, lower centre the bottom one.
using BannerAnchor = eng::TextAnchor;

class MobileAdsManager : public eng::Behaviour,
                         public eng::ads::VideoAdInitListener,
                         public eng::ads::VideoAdLoadListener,
                         public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(MobileAdsManager)
    using EventHandler = eng::Event<>;

    // Settings. Empty ad-unit ids are taken from the build settings.
    std::string BannerId;
    std::string InterstitalId;
    std::string RewardAdId;
    bool IsSmartBanner = true;
    std::string VideoPlacement = "pawvellaVideo";
    std::string RewardedVideoPlacement = "pawvella";

    static inline eng::Ref<MobileAdsManager> Instance;

    // State.
    std::shared_ptr<eng::ads::BannerView> bannerViewTop, bannerViewDown;
    std::shared_ptr<eng::ads::InterstitialAd> interstitial;
    std::shared_ptr<eng::ads::RewardedAd> rewardedAd;
    std::string NextSceneName;
    bool AdsInitComplete = false;
    float beforeTime = 0;
    bool IsInterstitialLoading = false;
    float beforeRewardAdTime = 0;
    bool IsRewardAdLoading = false;
    bool IsRewardFinished = false;
    bool IsLumoAdsReady = false;
    bool IsLumoRewardAdsReady = false;
    bool IsUpperBanner = false;
    bool IsLowerBanner = false;
    bool IsInterstitialClosed = false;
    bool IsRewardAdClosed = false;
    bool SceneVideo = false;

    EventHandler InterstitialClosed;
    EventHandler RewardAdClosed;

    void VisitFields(eng::FieldVisitor& f) override;

    // Queries (all false inside the blackout window).
    bool IsCanRequestAds() const;
    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    bool IsVideoReady() const;
    bool IsRewardedVideoReady() const;
    bool IsCanShowReward() const;
    // The height of the bottom banner asked for and not hidden since, in pixels (0 without one),
    // so that interfaces can keep their foot rows above it.
    float BottomBannerHeightInPixels() const;

    // Operations.
    void ShowInterstitialAds(const std::string& nextScene);
    void ShowSpecialVideo(const std::string& nextScene);
    void ShowBannerAds(BannerAnchor anchor);
    void HideBannerAds();
    void DestroyBanner();
    void RequestBannerTop();
    void RequestBannerDown();
    void RequestInterstitial();
    void ShowInterstitial();
    void RequestRewardedAd();
    void ShowRewardedAd();
    void InitLumoAds();
    void ReloadLumoAds(const std::string& placementId);
    void LoadLumoNonRewardedAd();
    void LoadLumoRewardedAd();
    void ShowLumoNonRewardedAd();
    void ShowLumoRewardedAd();
    static eng::ads::AdRequest CreateAdRequest();
    // The manager's own continuations: load NextSceneName, if any. OnInterstitialClosed is armed
    // by a scene-change interstitial; nothing arms OnRewardAdClosed (a caller would connect it
    // with RewardAdClosed.ConnectOnce).
    void OnInterstitialClosed();
    void OnRewardAdClosed();

    // The video network's callbacks.
    void OnInitializationComplete() override;
    void OnInitializationFailed(eng::ads::VideoAdInitializationError error, const std::string& message) override;
    void OnLumoAdsAdLoaded(const std::string& placementId) override;
    void OnLumoAdsFailedToLoad(const std::string& placementId, eng::ads::VideoAdLoadError error,
                               const std::string& message) override;
    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;

    // The blackout window, by local date: 12 to 20 September 2023.
    static bool IsInBlackout(int year, int month, int day);
    // Requests from these apps are treated as directed at children.
    static eng::ads::ChildDirectedTag ChildDirectedTagFor(const std::string& appIdentifier);

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration resetStatics_{&MobileAdsManager::ResetStatics};

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ConfigureRequests();
    void PlugIntoSceneChanges();
    void OnPrimaryInitialized(const eng::ads::InitializationStatus* status);
    void CreateBanner(std::shared_ptr<eng::ads::BannerView>& view, eng::ads::AdPosition position);
    void OnBannerTopLoaded();
    void OnBannerDownLoaded();
    void OnInterstitialLoaded(std::shared_ptr<eng::ads::InterstitialAd> ad, const eng::ads::AdError* error);
    void OnRewardedLoaded(std::shared_ptr<eng::ads::RewardedAd> ad, const eng::ads::AdError* error);
    void AttachInterstitialHandlers(eng::ads::InterstitialAd& ad);
    void AttachRewardedHandlers(eng::ads::RewardedAd& ad);
    void OnInterstitialFailedToShow(const eng::ads::AdError& error);
    void ShowSceneInterstitial();
    void LoadPendingSceneAsync();
    void LoadPendingSceneNow();
    void UseBuildSetting(std::string& field, const char* name);
    // After a video show ended or failed: reload the placement, carry out a pending scene change.
    void FinishVideo(const std::string& placementId);

    bool m_isDuplicate = false;
    bool m_lumoInitFailed = false;  // the video network is not used again in this process
    // OnInterstitialClosed, waiting for the scene-change interstitial to close. A second scene
    // change shown before the first ad closed re-arms it, so the scene is loaded once.
    eng::EventConnection m_sceneInterstitialClosed;
    // The interstitial now showing was asked for by a scene change.
    bool m_sceneInterstitial = false;
};

}  // namespace cat
