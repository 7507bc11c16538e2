#pragma once
// The app-wide ad manager as its callers see it. Callers test `Instance` before every use; it
// stays empty until the ad manager itself is built, so every caller takes its no-ad path.
#include <cstdint>
#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace cat {

enum class BannerAnchor : int32_t { UpperCenter = 0, LowerCenter = 1, Other = 2 };

class MobileAdsManager : public eng::Behaviour {
public:
    static inline eng::Ref<MobileAdsManager> Instance;

    virtual bool IsInterstitialReady() const = 0;
    // A scene change with a possible ad first; an empty name asks for an ad alone.
    virtual void ShowInterstitialAds(const std::string& nextScene) = 0;
    virtual void ShowBannerAds(BannerAnchor anchor) = 0;
    virtual void HideBannerAds() = 0;

    static void ResetStatics() { Instance = nullptr; }

    static inline eng::StaticsRegistration s_statics{&MobileAdsManager::ResetStatics};  // every new App calls it
protected:
    MobileAdsManager() = default;
};

}  // namespace cat
