#include "game/promo/MoreAppsHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/scene/App.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/promo/BuiltInAppList.h"
#include "game/promo/PromoDownloads.h"
#include "game/promo/PromoFiles.h"
#include "game/startup/MenuBanner.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/startup/ShareTexts.h"

namespace cat {

namespace {

// The suffix is added to whatever the descriptor gives, so "cat.jpg" is cached as "cat.jpg.png".
// Parse checks names with the same ".png"; change both together.
std::string IconFile(const AppItem& item) { return item.IconUrl + ".png"; }

}  // namespace

void MoreAppsHandler::VisitFields(eng::FieldVisitor& f) {
    f("logOn", logOn);
    f("_moreAppsBtn", _moreAppsBtn);
    f("_moreAppsPanel", _moreAppsPanel);
    f("configFileUrl", configFileUrl);
    f("link", link);
}

void MoreAppsHandler::RegisterActions() {
    eng::UiActions::Register<MoreAppsHandler>("ShowMoreApp", &MoreAppsHandler::ShowMoreApp);
    eng::UiActions::Register<MoreAppsHandler>("HideMoreApp", &MoreAppsHandler::HideMoreApp);
}

void MoreAppsHandler::Awake() { Instance = this; }

MoreAppsListView* MoreAppsHandler::listView() const { return gameObject().GetComponent<MoreAppsListView>(); }

std::string MoreAppsHandler::DescriptorUrl() const {
    if (!configFileUrl.empty()) return configFileUrl;
    return PromoDownloads::Address("promo.moreAppsUrl", kLog, "the page shows its built-in and cached apps");
}

std::string MoreAppsHandler::IconBaseUrl() {
    return PromoDownloads::Address("promo.imageBaseUrl", kLog, "icons that are not cached are left out");
}

void MoreAppsHandler::Start() {
    // Hidden until there is something to list. ShowButtonIfListed turns it on after the built-in
    // entries or at the end of UpdateList.
    if (_moreAppsBtn) _moreAppsBtn->SetActive(false);
    AddBuiltInEntries();
    if (PromoFiles::Exists(kDescriptorFile)) {
        if (auto text = PromoFiles::ReadText(kDescriptorFile)) _currentDesc = Parse(*text);
        // With false, icons already on disk are used as they are, and the daily check at the end
        // of UpdateList can run.
        StartCoroutine(UpdateList(false));
    } else {
        StartCoroutine(CheckForUpdates());
    }
    if (logOn) eng::Log::Info(std::string(kLog) + "data path: " + PromoFiles::FullPath(kDescriptorFile));
}

// Names and ids are paired by index and the shorter list sets the count: 5 names with 4 ids give 4
// entries. A missing or unreadable icon does not drop the entry, which then has a null sprite.
void MoreAppsHandler::AddBuiltInEntries() {
    auto* builtIn = gameObject().GetComponent<BuiltInAppList>();
    auto* list = listView();
    if (!builtIn) return;
    for (size_t i = 0; i < builtIn->names.size() && i < builtIn->ids.size(); ++i) {
        std::shared_ptr<eng::Texture2D> icon;
        if (i < builtIn->icons.size() && !builtIn->icons[i].empty()) {
            std::string error;
            icon = eng::Texture2D::LoadFromFile(eng::App::Current().AssetPath(builtIn->icons[i]), error);
        }
        // The action keeps its own copy of the id because builtIn is destroyed below. It also
        // holds this, so the entries must not outlive the handler.
        const std::string id = builtIn->ids[i];
        if (list) list->Add(ItemContainer{icon, builtIn->names[i], [this, id] { OpenStorePage(id); }});
    }
    ShowButtonIfListed();
    eng::Object::Destroy(builtIn, 0.1f);
}

void MoreAppsHandler::ShowButtonIfListed() {
    auto* list = listView();
    if (list && list->Count() > 0 && _moreAppsBtn) _moreAppsBtn->SetActive(true);
}

std::optional<MoreAppsDescriptor> MoreAppsHandler::Parse(const std::string& text) {
    std::string error;
    auto desc = PromoDescriptor::Parse(text, ".png", kLog, error, PromoFiles::CachedPictures(PromoFiles::kCrossPromoCache, ""));
    if (!desc) eng::Log::Warning(std::string(kLog) + "Json parse error" + error);
    return desc;
}

eng::Co MoreAppsHandler::CheckForUpdates() {
    _updatesChecked = true;
    const std::string url = DescriptorUrl();
    if (url.empty()) co_return;
    auto request = eng::WebRequest::Get(url, PromoDownloads::Options());
    co_await request->Wait();
    if (request->result() != eng::WebRequest::Result::Success) {
        eng::Log::Warning(std::string(kLog) + "LumoWebRequest error: " + request->error());
        co_return;
    }
    if (logOn) eng::Log::Info(std::string(kLog) + "Descriptor downloaded");
    co_await UpdatePage(request->text());
}

// Takes the text by value, so the coroutine owns it while it is suspended. The text is parsed
// before any file is touched: a broken download changes nothing. With version 3 cached, another 3
// is dropped and a 4 is taken.
eng::Co MoreAppsHandler::UpdatePage(std::string text) {
    auto downloaded = Parse(text);
    if (!downloaded) {
        eng::Log::Warning(std::string(kLog) + "Error parsing downloaded descriptor file");
        co_return;
    }
    bool replacement = false;
    if (PromoFiles::Exists(kDescriptorFile)) {
        // A cache that could not be read counts as older than any download.
        if (_currentDesc && _currentDesc->Version >= downloaded->Version) {
            if (logOn) eng::Log::Info(std::string(kLog) + "Downloaded version is not new.");
            co_return;
        }
        const int oldCount = _currentDesc ? _currentDesc->AppsCount : 0;
        for (int i = downloaded->AppsCount; i < oldCount; ++i)
            PromoFiles::Delete("MoreAppIcon_" + std::to_string(i) + ".png");
        // Makes UpdateList fetch every icon again, so a picture that changed under an unchanged
        // name is replaced too.
        replacement = true;
    } else if (logOn) {
        eng::Log::Info(std::string(kLog) + "First time file load");
    }
    if (!PromoFiles::WriteText(kDescriptorFile, text)) co_return;  // keep the day: try again later
    eng::PlayerPrefs::SetInt(PlayerPrefsKey::UpdateAdsMoreTime, eng::Clock::DayOfYear());
    _currentDesc = std::move(downloaded);
    co_await UpdateList(replacement);
}

eng::Co MoreAppsHandler::UpdateList(bool replacement) {
    if (!_currentDesc) {
        eng::Log::Warning(std::string(kLog) + "desciptor is NULL");
        // A cache that cannot be read counts as older than any download: the daily refresh still
        // runs and replaces it, instead of leaving the page on its built-in entries for good.
        if (!replacement && !_updatesChecked && PromoFiles::Exists(kDescriptorFile)) co_await RefreshIfDue();
        co_return;
    }
    auto* list = listView();
    bool cleared = false;
    const std::vector<AppItem> items = _currentDesc->Items;
    for (const AppItem& item : items) {
        if (!PromoFiles::Exists(IconFile(item)) || replacement) {
            bool loaded = false;
            if (IconBaseUrl().empty()) continue;  // said once: no server to fetch it from
            co_await DownloadIcon(item, loaded);
            if (!loaded) {
                eng::Log::Warning(std::string(kLog) + "Failded to load image");
                continue;
            }
        }
        auto sprite = PromoFiles::LoadSprite(IconFile(item));
        if (!sprite) {
            eng::Log::Warning(std::string(kLog) + "Failded to load image");
            continue;
        }
        if (!list) continue;
        if (!cleared) {
            list->Clear();
            cleared = true;
        }
        const std::string id = item.Id;
        list->Add(ItemContainer{sprite, item.AppTitle, [this, id] { OpenStorePage(id); }});
    }
    ShowButtonIfListed();
    if (replacement || _updatesChecked) co_return;
    co_await RefreshIfDue();
}

eng::Co MoreAppsHandler::RefreshIfDue() {
    const int today = eng::Clock::DayOfYear();
    if (eng::PlayerPrefs::GetInt(PlayerPrefsKey::UpdateAdsMoreTime, today) < today)
        co_await CheckForUpdates();
    else
        _updatesChecked = true;
}

eng::Co MoreAppsHandler::DownloadIcon(AppItem item, bool& loaded) {
    loaded = false;
    auto request = eng::WebRequest::Get(IconBaseUrl() + item.IconUrl, PromoDownloads::Options());
    co_await request->Wait();
    std::string error;
    auto icon = PromoDownloads::Picture(*request, error);
    if (!icon) {
        eng::Log::Warning(std::string(kLog) + "LumoWebRequest error: " + error);
        co_return;
    }
    loaded = PromoFiles::WriteJpeg(IconFile(item), *icon);
}

void MoreAppsHandler::OpenStorePage(const std::string& id) {
    link = ShareTexts::StoreLink(id);
    eng::Application::OpenURL(link);
}

// Pairs with HideMoreApp, which brings the banner back. Both also work without an ads manager or a
// panel.
void MoreAppsHandler::ShowMoreApp() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
    if (_moreAppsPanel) _moreAppsPanel->SetActive(true);
}

void MoreAppsHandler::HideMoreApp() {
    PlayerPrefsKey::MoreCloseTime = eng::Time::time();
    if (_moreAppsPanel) _moreAppsPanel->SetActive(false);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(MenuBanner::Anchor());
}

}  // namespace cat
