#pragma once
// The main scene's more-apps page: a button that opens a grid of the maker's other apps, each
// opening its store page. The list starts from the built-in entries, then comes from the cached
// descriptor "adsMore.json" with its icons ("<icon>.png", JPEG bytes) and is refreshed from
// configFileUrl at most once a day (a later day of the year than "UpdateAdsMoreTime"); only a
// greater "Version" replaces the cache. Downloads that fail leave page and cache as they were.
// Without a server address nothing is downloaded: the page shows its built-in and cached apps.
//   Start → built-in entries → cached list (icons fetched where missing) → daily refresh
//   ShowMoreApp / HideMoreApp    the button / the page's close button and the back key
#include <optional>
#include <string>

#include "engine/core/Co.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/promo/MoreAppsListView.h"
#include "game/promo/PromoDescriptor.h"
#include "game/promo/PromoFiles.h"

namespace cat {

class MoreAppsHandler : public eng::Behaviour {
    PAW_COMPONENT(MoreAppsHandler)
    static constexpr const char* kDescriptorFile = PromoFiles::kMoreAppsCache;
    static constexpr const char* kLog = "MoreAppsPage: ";

    static inline eng::Ref<MoreAppsHandler> Instance;
    static inline bool _updatesChecked = false;

    bool logOn = true;
    eng::Ref<eng::GameObject> _moreAppsBtn;
    eng::Ref<eng::GameObject> _moreAppsPanel;
    std::string configFileUrl;  // empty: the build setting "promo.moreAppsUrl"
    std::optional<MoreAppsDescriptor> _currentDesc;
    std::string link;

    void VisitFields(eng::FieldVisitor& f) override;

    void ShowMoreApp();
    void HideMoreApp();
    // What a tap on the entry of package id does.
    void OpenStorePage(const std::string& id);
    MoreAppsListView* listView() const;

    std::optional<MoreAppsDescriptor> Parse(const std::string& text);
    eng::Co CheckForUpdates();
    eng::Co UpdatePage(std::string text);
    eng::Co UpdateList(bool replacement);
    // The daily refresh: a download when the stored day is earlier than today.
    eng::Co RefreshIfDue();
    eng::Co DownloadIcon(AppItem item, bool& loaded);

    static void RegisterActions();
    static void ResetStatics() {
        Instance = nullptr;
        _updatesChecked = false;
    }
    static inline eng::StaticsRegistration s_statics{&MoreAppsHandler::ResetStatics};

protected:
    void Awake() override;
    void Start() override;

private:
    void AddBuiltInEntries();
    void ShowButtonIfListed();
    // Empty when no server is set (said once per run).
    std::string DescriptorUrl() const;
    static std::string IconBaseUrl();
};

}  // namespace cat
