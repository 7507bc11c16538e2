#include "game/ads/MobileAdsManager.h"

#include "engine/ads/AdSize.h"
#include "engine/ads/MetaData.h"
#include "engine/ads/PrimaryAds.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/BuildSettings.h"
#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/startup/SceneAds.h"

namespace cat {

using namespace eng::ads;

namespace {

// A request stays "loading" at most this long of game time before a new one may go out.
constexpr float kRequestGuardSeconds = 600;

// Listed as a test device beside the id from the build settings.
constexpr const char* kSimulatorDevice = "SIMULATOR";

}  // namespace

// The quoted text is the name a visitor sees, so its spelling, InterstitalId included, must stay
// in step with the data that uses it. The ad objects and the m_ members are not visited.
void MobileAdsManager::VisitFields(eng::FieldVisitor& f) {
    f("BannerId", BannerId);
    f("InterstitalId", InterstitalId);
    f("RewardAdId", RewardAdId);
    f("IsSmartBanner", IsSmartBanner);
    f("VideoPlacement", VideoPlacement);
    f("RewardedVideoPlacement", RewardedVideoPlacement);
    // The state, for the inspector (--dump).
    f("NextSceneName", NextSceneName);
    f("AdsInitComplete", AdsInitComplete);
    f("beforeTime", beforeTime);
    f("IsInterstitialLoading", IsInterstitialLoading);
    f("beforeRewardAdTime", beforeRewardAdTime);
    f("IsRewardAdLoading", IsRewardAdLoading);
    f("IsRewardFinished", IsRewardFinished);
    f("IsLumoAdsReady", IsLumoAdsReady);
    f("IsLumoRewardAdsReady", IsLumoRewardAdsReady);
    f("IsUpperBanner", IsUpperBanner);
    f("IsLowerBanner", IsLowerBanner);
    f("IsInterstitialClosed", IsInterstitialClosed);
    f("IsRewardAdClosed", IsRewardAdClosed);
    f("SceneVideo", SceneVideo);
}

// ---- creation ------------------------------------------------------------------------------

void MobileAdsManager::Awake() {
    // The search counts this object too, so more than one means another manager already exists.
    // This copy leaves before touching Instance or the networks, and the flag tells OnDestroy to
    // leave them alone as well.
    if (eng::FindObjectsOfType<MobileAdsManager>(true).size() > 1) {
        m_isDuplicate = true;
        Destroy(&gameObject());
        return;
    }
    DontDestroyOnLoad(&gameObject());
    Instance = this;
    PlugIntoSceneChanges();
    // The ids are completed before the networks start, because the first requests go out from the
    // start-up callback.
    UseBuildSetting(BannerId, "ads.bannerId");
    UseBuildSetting(InterstitalId, "ads.interstitialId");
    UseBuildSetting(RewardAdId, "ads.rewardedId");

    // The callbacks change plain fields that Update reads without a lock, so they have to run on
    // the main thread.
    PrimaryAds::RaiseAdEventsOnMainThread(true);
    // Set ahead of Initialize so that the first requests already go out under this configuration.
    ConfigureRequests();
    eng::Log::Info("Initializing Mobile Ads.");
    eng::Ref<MobileAdsManager> self = this;
    PrimaryAds::Initialize([self](const InitializationStatus* status) {
        if (self) self->OnPrimaryInitialized(status);
    });
    // The video network does not wait for the primary one; either can fail while the other goes
    // on.
    InitLumoAds();
}

void MobileAdsManager::UseBuildSetting(std::string& field, const char* name) {
    // A value set in the scene wins over the build setting.
    if (field.empty()) field = eng::BuildSettings::Get(name);
}

void MobileAdsManager::ConfigureRequests() {
    RequestConfiguration configuration;
    configuration.testDeviceIds = {kSimulatorDevice, eng::BuildSettings::Get("ads.testDeviceId")};
    configuration.tagForChildDirectedTreatment = ChildDirectedTagFor(eng::BuildSettings::Get("identifier"));
    PrimaryAds::SetRequestConfiguration(configuration);
}

ChildDirectedTag MobileAdsManager::ChildDirectedTagFor(const std::string& appIdentifier) {
    // The whole identifier must match; one of these names with a suffix added gives Unspecified.
    return appIdentifier == "org.quorril.fernpaw" || appIdentifier == "org.quorril.sootpaw" ? ChildDirectedTag::True
                                                                                           : ChildDirectedTag::Unspecified;
}

void MobileAdsManager::OnPrimaryInitialized(const InitializationStatus* status) {
    // A null status means failure. AdsInitComplete then stays false, and the banner, interstitial
    // and rewarded requests all return early.
    if (!status) {
        eng::Log::Error("Mobile Ads initialization failed.");
        return;
    }
    eng::Log::Info("Mobile Ads initialization complete.");
    // Must be set before the requests below, since each of them tests it. The bottom banner is not
    // among them; it is first requested when ShowBannerAds asks for it.
    AdsInitComplete = true;
    RequestBannerTop();
    RequestInterstitial();
    RequestRewardedAd();
}

void MobileAdsManager::OnDestroy() {
    // Only the manager that holds Instance may clear it and unplug. A duplicate being destroyed
    // would otherwise cut the live manager off from scene changes.
    if (m_isDuplicate || Instance != this) return;
    Instance = nullptr;
    SceneAds::Unplug();
}

// The startup scenes reach the manager through SceneAds; the answers go through Instance, so a
// manager that is gone is never called.
void MobileAdsManager::PlugIntoSceneChanges() {
    // With no manager the first answer is false and the second loads the scene directly, so a
    // scene change still goes through.
    SceneAds::Plug({[] { return Instance && Instance->IsInterstitialReady(); },
                    [](const std::string& scene) {
                        if (Instance)
                            Instance->ShowInterstitialAds(scene);
                        else
                            eng::SceneManager::LoadSceneAsync(scene);
                    }});
}

// ---- per frame: close notifications one frame after the close ------------------------------

void MobileAdsManager::Update() {
    if (IsInterstitialClosed) {
        // Cleared before the event is raised, so a close flagged by a handler is kept for the next
        // frame. Without subscribers the flag is dropped all the same, and a later subscriber does
        // not hear of an old close.
        IsInterstitialClosed = false;
        if (!InterstitialClosed.Empty()) InterstitialClosed.Raise();
    }
    if (IsRewardAdClosed) {
        IsRewardAdClosed = false;
        if (!RewardAdClosed.Empty()) RewardAdClosed.Raise();
    }
}

// ---- queries -------------------------------------------------------------------------------

bool MobileAdsManager::IsInBlackout(int year, int month, int day) { return year == 2023 && month == 9 && day >= 12 && day <= 20; }

bool MobileAdsManager::IsCanRequestAds() const {
    // The date is read on every call, so a run that crosses midnight into or out of the window
    // changes its answer. 11 September 2023 gives true, the 12th to the 20th false, and the 21st
    // true again.
    eng::DateTime today = eng::Clock::Now();
    return !IsInBlackout(today.year, today.month, today.day);
}

bool MobileAdsManager::IsInterstitialReady() const {
    return IsCanRequestAds() && interstitial && interstitial->CanShowAd();
}

bool MobileAdsManager::IsRewardedAdReady() const { return IsCanRequestAds() && rewardedAd && rewardedAd->CanShowAd(); }

// Readiness here is a flag set by the load callback and cleared by ReloadLumoAds, whereas the
// primary network's ads are asked directly.
bool MobileAdsManager::IsVideoReady() const { return IsCanRequestAds() && IsLumoAdsReady; }

bool MobileAdsManager::IsRewardedVideoReady() const { return IsCanRequestAds() && IsLumoRewardAdsReady; }

bool MobileAdsManager::IsCanShowReward() const { return IsRewardedAdReady() || IsRewardedVideoReady(); }

// ---- scene changes -------------------------------------------------------------------------

void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
    // Stored first, because each way out of this method, now or after an ad, loads the scene from
    // this field.
    NextSceneName = nextScene;
    // An empty name asks for an ad alone and is not counted as a change. The count goes up before
    // CanShowAds is asked, so the present change is included.
    if (!nextScene.empty()) PlayerPrefsKey::SceneChangeTimes += 1;
    const int coin = eng::Random::Range(0, 2);
    const bool due = PlayerPrefsKey::CanShowAds();
    // The coin decides which network is tried first. On 0 a ready interstitial wins; otherwise the
    // video is tried, and the interstitial again after it. With coin 1, no video and a ready
    // interstitial, the interstitial is shown by the later test.
    if (coin == 0 && IsInterstitialReady() && due) return ShowSceneInterstitial();
    if (IsVideoReady() && due) {
        ShowSpecialVideo(nextScene);
        PlayerPrefsKey::SceneChangeTimes = 0;
        PlayerPrefsKey::ShowSceneAdsTimes += 1;
        return;
    }
    if (IsInterstitialReady() && due) return ShowSceneInterstitial();
    // An ad was due but none could be shown, so one is requested for a later change while this one
    // goes ahead without waiting.
    if (due && !IsInterstitialReady()) RequestInterstitial();
    LoadPendingSceneAsync();
}

void MobileAdsManager::ShowSceneInterstitial() {
    m_sceneInterstitialClosed = InterstitialClosed.ConnectOnce([this] { OnInterstitialClosed(); });
    m_sceneInterstitial = true;
    ShowInterstitial();
    PlayerPrefsKey::SceneChangeTimes = 0;
    PlayerPrefsKey::ShowSceneAdsTimes += 1;
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
    // Stored here as well, since this method can be called directly and not just from
    // ShowInterstitialAds.
    NextSceneName = nextScene;
    if (IsVideoReady()) {
        // Set before Show so that FinishVideo finds it however soon the callback comes.
        SceneVideo = true;
        eng::ads::VideoAds::Show(VideoPlacement, this);
        return;
    }
    // No video means nothing to wait for, so the scene is loaded straight away.
    LoadPendingSceneNow();
}

void MobileAdsManager::LoadPendingSceneAsync() {
    // An empty name means that no scene is waiting, as after a request for an ad alone.
    if (!NextSceneName.empty()) eng::SceneManager::LoadSceneAsync(NextSceneName);
}

void MobileAdsManager::LoadPendingSceneNow() {
    if (!NextSceneName.empty()) eng::SceneManager::LoadScene(NextSceneName);
}

// The continuations: armed with ConnectOnce, so they are unsubscribed before they run.
void MobileAdsManager::OnInterstitialClosed() { LoadPendingSceneAsync(); }

void MobileAdsManager::OnRewardAdClosed() { LoadPendingSceneAsync(); }

// ---- banners -------------------------------------------------------------------------------

void MobileAdsManager::RequestBannerTop() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    eng::Log::Info("RequestBannerTop");
    CreateBanner(bannerViewTop, AdPosition::Top);
}

void MobileAdsManager::RequestBannerDown() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    eng::Log::Info("RequestBannerDown");
    CreateBanner(bannerViewDown, AdPosition::Bottom);
}

void MobileAdsManager::CreateBanner(std::shared_ptr<BannerView>& view, AdPosition position) {
    // The reference is to the member for the top or the bottom banner, so the old banner on that
    // side is destroyed before its pointer is replaced.
    if (view) view->Destroy();
    AdSize size = IsSmartBanner ? AdSize::AnchoredAdaptive(AdSize::FullWidth) : AdSize::Banner();
    view = std::make_shared<BannerView>(BannerId, size, position);
    eng::Ref<MobileAdsManager> self = this;
    const bool top = position == AdPosition::Top;
    // The handlers are attached before LoadAd so that a load which finishes at once is still
    // heard. The side is captured rather than the view, and the loaded handler looks up the
    // current banner itself.
    view->OnBannerAdLoaded.Subscribe([self, top] {
        if (!self) return;
        top ? self->OnBannerTopLoaded() : self->OnBannerDownLoaded();
    });
    view->OnBannerAdLoadFailed.Subscribe([](const AdError& error) {
        eng::Log::Info("Banner ad failed to load with error: " + error.GetMessage());
    });
    view->LoadAd(CreateAdRequest());
}

void MobileAdsManager::OnBannerTopLoaded() {
    if (!bannerViewTop) return;
    // Loading and showing are separate. The banner requested at start-up stays hidden unless
    // ShowBannerAds has set the flag in the meantime.
    IsUpperBanner ? bannerViewTop->Show() : bannerViewTop->Hide();
    if (IsSmartBanner && !PlayerPrefsKey::AlreadySetBanner)
        PlayerPrefsKey::UpdateBannerHeight(bannerViewTop->GetHeightInPixels());
    eng::Log::Info("HandleAdLoaded Top event received");
}

void MobileAdsManager::OnBannerDownLoaded() {
    if (!bannerViewDown) return;
    IsLowerBanner ? bannerViewDown->Show() : bannerViewDown->Hide();
    // Menus at the foot of the screen rise above a bottom banner as they do below a top one.
    if (IsSmartBanner && !PlayerPrefsKey::AlreadySetBanner)
        PlayerPrefsKey::UpdateBannerHeight(bannerViewDown->GetHeightInPixels());
    eng::Log::Info("HandleAdLoaded Down event received");
}

float MobileAdsManager::BottomBannerHeightInPixels() const {
    return IsLowerBanner && bannerViewDown ? bannerViewDown->GetHeightInPixels() : 0.0f;
}

void MobileAdsManager::ShowBannerAds(BannerAnchor anchor) {
    // Inside the blackout the wish is not even recorded, so it has to be made again afterwards.
    if (!IsCanRequestAds()) return;
    if (anchor == BannerAnchor::UpperCenter) {
        IsUpperBanner = true;
        if (!bannerViewTop)
            RequestBannerTop();
        else
            bannerViewTop->Show();
    } else if (anchor == BannerAnchor::LowerCenter) {
        // The flag is set before the request. On a first call bannerViewDown is null, a load
        // starts, and OnBannerDownLoaded finds the flag true and shows the banner.
        IsLowerBanner = true;
        if (!bannerViewDown)
            RequestBannerDown();
        else
            bannerViewDown->Show();
    }
}

void MobileAdsManager::HideBannerAds() {
    if (IsUpperBanner) {
        if (bannerViewTop) bannerViewTop->Hide();
        // Cleared even when no banner exists yet, so one still loading comes up hidden. The view
        // itself is kept and can be shown again without a new request.
        IsUpperBanner = false;
    }
    if (IsLowerBanner) {
        if (bannerViewDown) bannerViewDown->Hide();
        IsLowerBanner = false;
    }
}

void MobileAdsManager::DestroyBanner() {
    IsUpperBanner = false;
    IsLowerBanner = false;
    if (bannerViewTop) bannerViewTop->Destroy();
    if (bannerViewDown) bannerViewDown->Destroy();
    // With the pointers null, the next ShowBannerAds requests a new banner instead of showing a
    // destroyed one.
    bannerViewTop = nullptr;
    bannerViewDown = nullptr;
}

// ---- interstitial ----------------------------------------------------------------------------

AdRequest MobileAdsManager::CreateAdRequest() { return AdRequest{}; }

void MobileAdsManager::RequestInterstitial() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    // A load that never answers must not block requests for good. After a request at 100 s, one at
    // 500 s is refused (400 < 600), but one at 700 s goes out. The flag also stays set after a
    // successful load, until the ad closes.
    if (IsInterstitialLoading && eng::Time::time() - beforeTime < kRequestGuardSeconds) {
        eng::Log::Info("Interstitial Is Loading");
        return;
    }
    eng::Log::Info("RequestInterstitial");
    IsInterstitialLoading = true;
    beforeTime = eng::Time::time();
    // The old ad is dropped before the new load starts, so IsInterstitialReady answers false until
    // the new one arrives.
    if (interstitial) interstitial->Destroy();
    interstitial = nullptr;
    eng::Ref<MobileAdsManager> self = this;
    InterstitialAd::Load(InterstitalId, CreateAdRequest(), [self](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
        if (self) self->OnInterstitialLoaded(std::move(ad), error);
    });
}

void MobileAdsManager::OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, const AdError* error) {
    if (error) {
        eng::Log::Info("Interstitial ad failed to load with error: " + error->GetMessage());
        // Clearing the flag lets the next request go out without waiting for the guard time. No
        // retry is started here.
        IsInterstitialLoading = false;
        return;
    }
    if (!ad) {
        eng::Log::Info("Interstitial ad failed to load.");
        IsInterstitialLoading = false;
        return;
    }
    eng::Log::Info("Interstitial ad loaded.");
    interstitial = std::move(ad);
    AttachInterstitialHandlers(*interstitial);
}

void MobileAdsManager::AttachInterstitialHandlers(InterstitialAd& ad) {
    eng::Ref<MobileAdsManager> self = this;
    ad.OnAdFullScreenContentOpened.Subscribe([] { eng::Log::Info("Interstitial ad opening."); });
    ad.OnAdImpressionRecorded.Subscribe([] { eng::Log::Info("Interstitial ad recorded an impression."); });
    ad.OnAdClicked.Subscribe([] { eng::Log::Info("Interstitial ad recorded a click."); });
    ad.OnAdFullScreenContentFailed.Subscribe([self](const AdError& error) {
        eng::Log::Info("Interstitial ad failed to show with error: " + error.GetMessage());
        if (self) self->OnInterstitialFailedToShow(error);
    });
    ad.OnAdPaid.Subscribe([](const AdValue& value) {
        eng::Log::Info(std::string("Interstitial ad received a paid event.") + " (currency: " + value.currencyCode +
                       ", value: " + eng::NumberText::Integer(value.value));
    });
    // The loading flag has to be cleared before RequestInterstitial, or the guard could refuse the
    // request for the next ad. The close itself is only flagged, and Update raises the event.
    ad.OnAdFullScreenContentClosed.Subscribe([self] {
        if (!self) return;
        eng::Log::Info("Interstitial ad closed.");
        self->m_sceneInterstitial = false;
        self->IsInterstitialLoading = false;
        self->RequestInterstitial();
        self->IsInterstitialClosed = true;
    });
}

// A scene-change interstitial that cannot be shown never closes, so its scene change is
// carried out here, as the close would.
void MobileAdsManager::OnInterstitialFailedToShow(const AdError&) {
    if (!m_sceneInterstitial) return;
    m_sceneInterstitial = false;
    m_sceneInterstitialClosed.Disconnect();  // no close will come for it
    OnInterstitialClosed();
}

void MobileAdsManager::ShowInterstitial() {
    if (IsInterstitialReady())
        interstitial->Show();
    else
        RequestInterstitial();
}

// ---- rewarded ad ---------------------------------------------------------------------------

void MobileAdsManager::RequestRewardedAd() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    // The same guard as for the interstitial, with its own flag and time. The ad already held is
    // kept until a new one replaces it.
    if (IsRewardAdLoading && eng::Time::time() - beforeRewardAdTime < kRequestGuardSeconds) {
        eng::Log::Info("RewardedAd Is Loading");
        return;
    }
    eng::Log::Info("RequestRewardedAd");
    IsRewardAdLoading = true;
    beforeRewardAdTime = eng::Time::time();
    eng::Ref<MobileAdsManager> self = this;
    RewardedAd::Load(RewardAdId, CreateAdRequest(), [self](std::shared_ptr<RewardedAd> ad, const AdError* error) {
        if (self) self->OnRewardedLoaded(std::move(ad), error);
    });
}

void MobileAdsManager::OnRewardedLoaded(std::shared_ptr<RewardedAd> ad, const AdError* error) {
    // A failed load keeps the loading flag: no new request until the guard time has passed.
    if (error) {
        eng::Log::Info("Rewarded ad failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        // A missing ad is treated like an error, so the loading flag stays set here too.
        eng::Log::Info("Rewarded ad failed to load.");
        return;
    }
    eng::Log::Info("Rewarded ad loaded.");
    rewardedAd = std::move(ad);
    AttachRewardedHandlers(*rewardedAd);
}

void MobileAdsManager::AttachRewardedHandlers(RewardedAd& ad) {
    eng::Ref<MobileAdsManager> self = this;
    ad.OnAdFullScreenContentOpened.Subscribe([] { eng::Log::Info("Rewarded ad opening."); });
    ad.OnAdImpressionRecorded.Subscribe([] { eng::Log::Info("Rewarded ad recorded an impression."); });
    ad.OnAdClicked.Subscribe([] { eng::Log::Info("Rewarded ad recorded a click."); });
    ad.OnAdFullScreenContentFailed.Subscribe([](const AdError& error) {
        eng::Log::Info("Rewarded ad failed to show with error: " + error.GetMessage());
    });
    ad.OnAdPaid.Subscribe([](const AdValue& value) {
        eng::Log::Info(std::string("Rewarded ad received a paid event.") + " (currency: " + value.currencyCode +
                       ", value: " + eng::NumberText::Integer(value.value));
    });
    ad.OnAdFullScreenContentClosed.Subscribe([self] {
        if (!self) return;
        eng::Log::Info("Rewarded ad closed.");
        // Cleared first so that the request on the next line gets past the guard.
        self->IsRewardAdLoading = false;
        self->RequestRewardedAd();
        self->IsRewardAdClosed = true;
    });
}

void MobileAdsManager::ShowRewardedAd() {
    if (!IsRewardedAdReady()) {
        eng::Log::Info("Rewarded ad is not ready yet");
        return;
    }
    // Reset before each showing, so a true value afterwards means that this showing granted the
    // reward. The amount is only logged.
    IsRewardFinished = false;
    eng::Ref<MobileAdsManager> self = this;
    rewardedAd->Show([self](const Reward& reward) {
        eng::Log::Info("Rewarded ad granted a reward: " + eng::NumberText::Shortest(reward.amount));
        if (self) self->IsRewardFinished = true;
    });
}

// ---- video network -------------------------------------------------------------------------

void MobileAdsManager::InitLumoAds() {
    // A failed start is remembered, so later calls do nothing.
    if (!IsCanRequestAds() || m_lumoInitFailed) return;
    MetaData privacy("privacy");
    privacy.Set("mode", "app");
    // The privacy mode is handed over before Initialize, so it is already in place when the
    // network starts.
    VideoAds::SetMetaData(privacy);
    if (!VideoAds::IsInitialized()) VideoAds::Initialize(eng::BuildSettings::Get("ads.videoGameId"), false, this);
}

void MobileAdsManager::OnInitializationComplete() {
    eng::Log::Info("Init Success");
    // The first loads wait for this callback; the ready flags stay false until each placement
    // reports that it has loaded.
    LoadLumoRewardedAd();
    LoadLumoNonRewardedAd();
}

void MobileAdsManager::OnInitializationFailed(VideoAdInitializationError error, const std::string& message) {
    eng::Log::Info(std::string("Init Failed: [") + NameOf(error) + "]: " + message);
    m_lumoInitFailed = true;
}

void MobileAdsManager::OnLumoAdsAdLoaded(const std::string& placementId) {
    eng::Log::Info("Load Success: " + placementId);
    // Both placements report here, so the id decides which flag is set; an unknown id is only
    // logged.
    if (placementId == VideoPlacement)
        IsLumoAdsReady = true;
    else if (placementId == RewardedVideoPlacement)
        IsLumoRewardAdsReady = true;
}

void MobileAdsManager::OnLumoAdsFailedToLoad(const std::string& placementId, VideoAdLoadError error,
                                            const std::string& message) {
    // The ready flag stays false and no new load is started here.
    eng::Log::Info(std::string("Load Failed: [") + NameOf(error) + ":" + placementId + "] " + message);
}

void MobileAdsManager::OnLumoAdsShowStart(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowStart: " + placementId);
}

void MobileAdsManager::OnLumoAdsShowClick(const std::string& placementId) {
    eng::Log::Info("OnLumoAdsShowClick: " + placementId);
}

void MobileAdsManager::OnLumoAdsShowFailure(const std::string& placementId, VideoAdShowError error,
                                           const std::string& message) {
    eng::Log::Info(std::string("OnLumoAdsShowFailure: [") + NameOf(error) + "]: " + message);
    // A failed show takes the same path as a completed one, so a scene waiting behind the video is
    // still loaded.
    FinishVideo(placementId);
}

void MobileAdsManager::OnLumoAdsShowComplete(const std::string& placementId, VideoAdShowCompletion completion) {
    // How the video ended is only logged; a skipped one leads on to the scene as well.
    eng::Log::Info(std::string("OnLumoAdsShowComplete: [") + NameOf(completion) + "]: " + placementId);
    FinishVideo(placementId);
}

void MobileAdsManager::FinishVideo(const std::string& placementId) {
    ReloadLumoAds(placementId);
    // SceneVideo separates the scene-change video from one shown on its own, after which no scene
    // is loaded.
    if (SceneVideo) LoadPendingSceneNow();
    SceneVideo = false;
}

void MobileAdsManager::ReloadLumoAds(const std::string& placementId) {
    if (placementId == VideoPlacement) {
        // Cleared before loading so that the placement counts as not ready until its load
        // callback. With the default names, "pawvellaVideo" takes this branch and "pawvella" the
        // other.
        IsLumoAdsReady = false;
        LoadLumoNonRewardedAd();
    } else if (placementId == RewardedVideoPlacement) {
        IsLumoRewardAdsReady = false;
        LoadLumoRewardedAd();
    }
}

void MobileAdsManager::LoadLumoNonRewardedAd() {
    if (!IsCanRequestAds()) return;
    eng::Log::Info("LoadNonRewardedAd");
    VideoAds::Load(VideoPlacement, this);
}

void MobileAdsManager::LoadLumoRewardedAd() {
    if (!IsCanRequestAds()) return;
    eng::Log::Info("LoadRewardedAd");
    VideoAds::Load(RewardedVideoPlacement, this);
}

void MobileAdsManager::ShowLumoNonRewardedAd() {
    // The ready flag is not tested here, so callers ask IsVideoReady first. SceneVideo is left as
    // it is, because no scene change belongs to this show.
    if (IsCanRequestAds()) VideoAds::Show(VideoPlacement, this);
}

void MobileAdsManager::ShowLumoRewardedAd() {
    if (IsCanRequestAds()) VideoAds::Show(RewardedVideoPlacement, this);
}

}  // namespace cat
