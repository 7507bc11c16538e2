#pragma once
// A full-screen interstitial of the primary network. Loaded with Load (the callback gets the ad,
// or an error, or — rarely — neither); shown once with Show.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/FullScreenAd.h"

namespace eng::ads {

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show();

    InterstitialAd(std::string adUnitId, AdKindScript script);
};

}  // namespace eng::ads
