#pragma once
// The full-screen promotion of one of the maker's other apps, offered when the main menu opens.
// The apps come from a descriptor downloaded from DescriptorUrl and cached as "adsFull.json"
// (refreshed when loadJsonDay days have passed or the year changed; only a greater "Version"
// replaces it); each entry's picture is cached under its own name. One entry is promoted at a
// time ("AdsFullIndex" rotates), at most once per run and `hours` hours apart ("AdsLastShowed",
// in 100 ns ticks since year 1). One controller lives for the whole run. Without a server address
// nothing is downloaded and only a cached app with its cached picture is promoted.
//   Awake → (due) cached list or download → picture check → AdLoaded
//   ShowPromoWindow / HidePromoWindow / UpdatePromoSprite / CanShowAds(hour)
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Co.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/promo/PromoDescriptor.h"
#include "game/promo/PromoFiles.h"

namespace cat {

class CrossPromoController : public eng::Behaviour {
    PAW_COMPONENT(CrossPromoController)
    static constexpr const char* kDescriptorFile = PromoFiles::kCrossPromoCache;
    // Stored keys of the promotion window.
    static constexpr const char* FirstShowCross = "FirstShowCross";
    static constexpr const char* AdsLastShowed = "AdsLastShowed";
    static constexpr const char* AdsFullIndex = "AdsFullIndex";
    static constexpr const char* UpdateAdsFullTime = "UpdateAdsFullTime";
    static constexpr const char* UpdateAdsFullYear = "UpdateAdsFullYear";

    static inline eng::Ref<CrossPromoController> Instance;
    static inline std::string _curPromoSpriteUrl;
    static inline std::string _curPromoPkg;
    static inline bool _updatesChecked = false;
    static inline bool AdLoaded = false;

    std::optional<CrossPromoDescriptor> _currentDesc;
    int32_t hours = 12;
    int32_t loadJsonDay = 10;
    std::string DescriptorUrl;  // empty: the build setting "promo.crossPromoUrl"
    bool LogOn = true;
    eng::Ref<eng::GameObject> PromoWindow;
    eng::Ref<eng::GameObject> PromoButton;
    eng::Ref<eng::Text> debugText;
    eng::Ref<eng::Button> PlayBtn;
    eng::Ref<eng::Button> OkBtn;
    eng::Ref<eng::Image> PromoImage;
    int32_t startImageTag = 0;
    bool forceReplace = false;

    void VisitFields(eng::FieldVisitor& f) override;

    bool CanShowAds(int hour);
    void ShowPromoWindow();
    void HidePromoWindow();
    void UpdatePromoSprite();
    bool CrossPromoLoaded() const { return AdLoaded; }

    eng::Co CheckForUpdates();
    eng::Co HandleDownloadedText(std::string text);
    eng::Co UpdateList(bool replacement);
    eng::Co CheckPicture();
    eng::Co DownloadPicture(std::string fileName, bool& loaded);

    static void RegisterActions();
    static void ResetStatics() {
        Instance = nullptr;
        _curPromoSpriteUrl.clear();
        _curPromoPkg.clear();
        _updatesChecked = false;
        AdLoaded = false;
    }
    static inline eng::StaticsRegistration s_statics{&CrossPromoController::ResetStatics};

protected:
    void Awake() override;

private:
    void Debug(const std::string& line);
    std::optional<CrossPromoDescriptor> Parse(const std::string& text);
    void StoreDownloadDate();
    void AdvanceIndex();
    void ShowPromoButton();
    // Empty when no server is set (said once per run).
    std::string Url() const;
    static std::string PictureBaseUrl();
    // loadJsonDay days have passed since the last accepted download, or the year changed.
    bool RefreshDue() const;
    // The window and its button (on this object's canvas) show only in the scene that made the
    // controller, though the controller lives on through the others.
    void ShowCanvasIn(const std::string& sceneName);

    std::string m_homeScene;
    eng::EventConnection m_sceneLoaded;  // ends with the controller
};

}  // namespace cat
