#pragma once
// The ad step of a scene change, as the startup scenes ask for it. The ad manager plugs its
// answers in while it lives; with none plugged in there is never an ad and a scene change loads
// the scene at once. So the startup scenes never need the ad manager itself.
#include <functional>
#include <string>

#include "engine/core/Statics.h"

namespace cat {

class SceneAds {
public:
    struct Provider {
        std::function<bool()> interstitialReady;              // an interstitial could show now
        std::function<void(const std::string&)> changeScene;  // a possible ad, then the scene; "" an ad alone
    };

    static void Plug(Provider provider);
    static void Unplug();

    // False while no ad manager is plugged in.
    static bool IsInterstitialReady();
    // An ad with no scene change after it; nothing while no ad manager is plugged in.
    static void ShowInterstitial();
    // A scene change with a possible ad first; without an ad manager the scene loads at once.
    static void ChangeScene(const std::string& scene);

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&SceneAds::ResetStatics};  // every new App calls it

private:
    static inline Provider s_provider;
};

}  // namespace cat
