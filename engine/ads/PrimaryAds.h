#pragma once
// The primary ad network's app-wide calls: where its events arrive, the request configuration
// every request carries, and its one-time initialisation. Banners, interstitials and rewarded
// ads are BannerView, InterstitialAd and RewardedAd.
#include <functional>

#include "engine/ads/InitializationStatus.h"
#include "engine/ads/RequestConfiguration.h"

namespace eng::ads {

class PrimaryAds {
public:
    // Events on the game's main thread (the simulation always delivers them there).
    static void RaiseAdEventsOnMainThread(bool value);
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Starts the network; `onComplete` gets the adapters' status, or none when initialisation
    // failed. A second call is answered like the first.
    static void Initialize(std::function<void(const InitializationStatus*)> onComplete);
    static bool IsInitialized();
};

}  // namespace eng::ads
