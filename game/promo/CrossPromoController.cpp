#include "game/promo/CrossPromoController.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/promo/PromoDownloads.h"
#include "game/promo/PromoFiles.h"
#include "game/startup/MenuBanner.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/startup/ShareTexts.h"

namespace cat {

namespace {

// The whole text must be a number: an empty text, "12x" or a value too large for 64 bits gives 0.
// CanShowAds then sees a very old date and allows the promotion.
int64_t ParseTicks(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void CrossPromoController::VisitFields(eng::FieldVisitor& f) {
    f("hours", hours);
    f("loadJsonDay", loadJsonDay);
    f("DescriptorUrl", DescriptorUrl);
    f("LogOn", LogOn);
    f("PromoWindow", PromoWindow);
    f("PromoButton", PromoButton);
    f("debugText", debugText);
    f("PlayBtn", PlayBtn);
    f("OkBtn", OkBtn);
    f("PromoImage", PromoImage);
    f("startImageTag", startImageTag);
    f("forceReplace", forceReplace);
}

void CrossPromoController::RegisterActions() {
    eng::UiActions::Register<CrossPromoController>("ShowPromoWindow", &CrossPromoController::ShowPromoWindow);
    eng::UiActions::Register<CrossPromoController>("HidePromoWindow", &CrossPromoController::HidePromoWindow);
    eng::UiActions::Register<CrossPromoController>("UpdatePromoSprite", &CrossPromoController::UpdatePromoSprite);
}

void CrossPromoController::Debug(const std::string& line) {
    if (LogOn) eng::Log::Debug(line);
    if (debugText) debugText->text = line;
}

std::string CrossPromoController::Url() const {
    if (!DescriptorUrl.empty()) return DescriptorUrl;
    return PromoDownloads::Address("promo.crossPromoUrl", "CrossPromo: ", "only a cached app is promoted");
}

std::string CrossPromoController::PictureBaseUrl() {
    return PromoDownloads::Address("promo.imageBaseUrl", "CrossPromo: ", "pictures that are not cached are not shown");
}

void CrossPromoController::Awake() {
    AdLoaded = false;
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    m_homeScene = eng::SceneManager::GetActiveScene().name();
    m_sceneLoaded = eng::SceneManager::sceneLoaded().Connect(
        [this](eng::Scene& scene, eng::LoadSceneMode) { ShowCanvasIn(scene.name()); });
    if (!CanShowAds(hours)) {
        Debug("----------------No show time---------------");
        return;
    }
    if (PromoFiles::Exists(kDescriptorFile)) {
        Debug("----already have adsFull.json---");
        if (auto text = PromoFiles::ReadText(kDescriptorFile)) _currentDesc = Parse(*text);
        StartCoroutine(UpdateList(false));
    } else {
        StartCoroutine(CheckForUpdates());
    }
}

void CrossPromoController::ShowCanvasIn(const std::string& sceneName) {
    // The object lives on in other scenes, but its canvas is drawn just in the scene where it was
    // first created.
    if (auto* canvas = gameObject().GetComponent<eng::Canvas>()) canvas->enabled(sceneName == m_homeScene);
}

// A descriptor with nothing to promote (unreadable, or an empty "games") counts as none.
std::optional<CrossPromoDescriptor> CrossPromoController::Parse(const std::string& text) {
    std::string error;
    auto desc = PromoDescriptor::Parse(text, "", "CrossPromo: ", error,
                                       PromoFiles::CachedPictures(PromoFiles::kMoreAppsCache, ".png"));
    if (!desc) {
        eng::Log::Warning("CrossPromo: Json parse error " + error);
        return std::nullopt;
    }
    if (desc->Items.empty()) {
        eng::Log::Warning("CrossPromo: descriptor lists no app to promote");
        return std::nullopt;
    }
    return desc;
}

bool CrossPromoController::CanShowAds(int hour) {
    // Until a promo window has been shown once there is no waiting time.
    if (eng::PlayerPrefs::GetInt(FirstShowCross, 0) == 0) return true;
    int64_t age = eng::Clock::Ticks() - ParseTicks(eng::PlayerPrefs::GetString(AdsLastShowed, "0"));
    int64_t seconds = age / eng::DateTime::kTicksPerSecond;
    // A clock set back gives a negative age, which counts as just shown. With hour = 2 the
    // promotion returns once 7200 seconds have passed.
    if (seconds < 0) seconds = 0;
    Debug("tickeScend = " + std::to_string(seconds));
    return seconds >= static_cast<int64_t>(hour) * 3600;
}

eng::Co CrossPromoController::CheckForUpdates() {
    Debug("----checkForUpdates----");
    _updatesChecked = true;
    const std::string url = Url();
    if (url.empty()) co_return;
    Debug("----------------DownloadJsonDescriptor---------");
    auto request = eng::WebRequest::Get(url, PromoDownloads::Options());
    co_await request->Wait();
    if (request->result() != eng::WebRequest::Result::Success) {
        eng::Log::Warning(request->error());
        co_return;
    }
    co_await HandleDownloadedText(request->text());
}

void CrossPromoController::StoreDownloadDate() {
    const auto now = eng::Clock::Now();
    eng::PlayerPrefs::SetInt(UpdateAdsFullTime, now.DayOfYear());
    eng::PlayerPrefs::SetInt(UpdateAdsFullYear, now.year);
}

eng::Co CrossPromoController::HandleDownloadedText(std::string text) {
    auto downloaded = Parse(text);
    if (!downloaded) co_return;  // nothing to promote: the cache and the dates stay as they are
    if (PromoFiles::Exists(kDescriptorFile)) {
        // A cache that could not be read counts as older than any download.
        if (_currentDesc && downloaded->Version <= _currentDesc->Version) {
            Debug("CrossPromo: Downloaded version is not new.");
            ShowPromoButton();
            co_return;
        }
        Debug("新下载的json以更新");
        // A failed write returns before the old pictures are deleted and the dates move, so the
        // descriptor in memory stays in use.
        if (!PromoFiles::WriteText(kDescriptorFile, text)) co_return;
        // The old pictures go so that CheckPicture downloads them afresh even when the new
        // descriptor reuses a file name. This must come before _currentDesc is replaced, as the
        // names are read from it.
        if (_currentDesc)
            for (const AppItem& item : _currentDesc->Items) PromoFiles::Delete(item.IconUrl);
        StoreDownloadDate();
        _currentDesc = std::move(downloaded);
        co_await UpdateList(true);
        co_return;
    }
    Debug("CrossPromo: First time file load");
    if (!PromoFiles::WriteText(kDescriptorFile, text)) co_return;
    StoreDownloadDate();
    _currentDesc = std::move(downloaded);
    co_await UpdateList(false);
}

eng::Co CrossPromoController::UpdateList(bool replacement) {
    startImageTag += 1;
    Debug("**************updateUI*****************");
    if (!_currentDesc) {
        eng::Log::Warning("CrossPromo: desciptor is NULL");
        // A cache that cannot be read counts as older than any download: when a refresh is due,
        // it is replaced, instead of leaving the window without anything to promote for good.
        if (!replacement && !_updatesChecked && PromoFiles::Exists(kDescriptorFile) && RefreshDue())
            co_await CheckForUpdates();
        co_return;
    }
    int index = eng::PlayerPrefs::GetInt(AdsFullIndex, 0);
    if (index < 0 || index >= _currentDesc->AppsCount) index = 0;
    _curPromoSpriteUrl = _currentDesc->Items[index].IconUrl;
    _curPromoPkg = _currentDesc->Items[index].Id;
    forceReplace = replacement;
    // Each entry gets one picture check per run (<=, so that a one-entry list is checked too).
    if (startImageTag <= _currentDesc->AppsCount)
        StartCoroutine(CheckPicture());
    else
        Debug("全部安装");
}

eng::Co CrossPromoController::CheckPicture() {
    const std::string picture = _curPromoSpriteUrl;
    if (PromoFiles::Exists(picture)) {
        Debug(" ======= " + picture + "       Exists");
        AdLoaded = true;
    } else if (!PictureBaseUrl().empty()) {
        Debug("downloadImage = " + picture);
        bool loaded = false;
        co_await DownloadPicture(picture, loaded);
        Debug("图片下载结束");
        if (loaded) {
            Debug("图片下载成功");
            AdLoaded = true;
        } else {
            eng::Log::Warning("CrossPromo: Failded to load image");
        }
    }
    if (forceReplace || _updatesChecked) {
        ShowPromoButton();
        co_return;
    }
    if (RefreshDue()) {
        co_await CheckForUpdates();
    } else {
        ShowPromoButton();
        _updatesChecked = true;
    }
}

bool CrossPromoController::RefreshDue() const {
    const auto now = eng::Clock::Now();
    const int today = now.DayOfYear();
    return now.year > eng::PlayerPrefs::GetInt(UpdateAdsFullYear, now.year) ||
           eng::PlayerPrefs::GetInt(UpdateAdsFullTime, today) <= today - loadJsonDay;
}

eng::Co CrossPromoController::DownloadPicture(std::string fileName, bool& loaded) {
    loaded = false;
    Debug("    start         downloadImage   ");
    auto request = eng::WebRequest::Get(PictureBaseUrl() + fileName, PromoDownloads::Options());
    co_await request->Wait();
    std::string error;
    auto picture = PromoDownloads::Picture(*request, error);
    if (!picture) {
        Debug(error);
        AdvanceIndex();
        co_return;
    }
    Debug("             downloadImage    success ");
    loaded = PromoFiles::WriteJpeg(fileName, *picture);
}

void CrossPromoController::AdvanceIndex() {
    const int count = _currentDesc ? _currentDesc->AppsCount : 0;
    int next = eng::PlayerPrefs::GetInt(AdsFullIndex, 0) + 1;
    // Three entries run 0, 1, 2, 0; without a descriptor the count is 0 and the index stays at 0.
    if (next >= count) next = 0;
    eng::PlayerPrefs::SetInt(AdsFullIndex, next);
}

void CrossPromoController::ShowPromoButton() {
    if (PromoButton) PromoButton->SetActive(true);
}

void CrossPromoController::ShowPromoWindow() {
    if (!AdLoaded) {
        Debug(" 图片没有下载完成 ");
        return;
    }
    // Loaded before anything is recorded, so an unreadable picture neither starts the waiting time
    // nor hides the banner.
    auto sprite = PromoFiles::LoadSprite(_curPromoSpriteUrl);
    if (!sprite) return;
    eng::PlayerPrefs::SetInt(FirstShowCross, 1);
    eng::PlayerPrefs::SetString(AdsLastShowed, std::to_string(eng::Clock::Ticks()));
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    if (PromoWindow) PromoWindow->SetActive(true);
    const std::string storeLink = ShareTexts::StoreLink(_curPromoPkg);
    for (eng::Button* button : {PlayBtn.get(), OkBtn.get()}) {
        if (!button) continue;
        // Without this a second showing would also open the link of the app shown before. Both
        // buttons lead to the same store page.
        button->RemoveAllListeners();
        button->onClick.Subscribe([storeLink] { eng::Application::OpenURL(storeLink); });
    }
    Debug("_curPromoSpriteUrl = " + _curPromoSpriteUrl);
    if (PromoImage) PromoImage->sprite = sprite;
    // _curPromoSpriteUrl and _curPromoPkg still describe the app on show; the new index takes
    // effect at the next UpdateList. Clearing AdLoaded below keeps the window from being opened
    // again until a picture is ready.
    AdvanceIndex();
    PlayerPrefsKey::IsShowNetMore = true;
    AdLoaded = false;
}

void CrossPromoController::HidePromoWindow() {
    if (PromoWindow) PromoWindow->SetActive(false);
    PlayerPrefsKey::MoreCloseTime = eng::Time::time();
    // Brings back the banner that ShowPromoWindow hid.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(MenuBanner::Anchor());
}

void CrossPromoController::UpdatePromoSprite() {
    AdLoaded = false;
    // The button stays hidden until CheckPicture has dealt with the next entry. Once startImageTag
    // has passed AppsCount, UpdateList starts no further check and the button is not shown again
    // by this path.
    if (PromoButton) PromoButton->SetActive(false);
    StartCoroutine(UpdateList(false));
}

}  // namespace cat
