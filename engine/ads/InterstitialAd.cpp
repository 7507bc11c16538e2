/*
 * Loads an interstitial by giving the shared full-screen base a factory and a callback adapter.
 * The script is copied when the load is requested, so a later script change does not alter an ad
 * already on its way.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/ads/SimulatedAdNetworks.h"

namespace eng::ads {

namespace {
constexpr const char* kKind = "interstitial";
}

InterstitialAd::InterstitialAd(std::string adUnitId, AdKindScript script)
    : FullScreenAd(kKind, std::move(adUnitId), std::move(script)) {}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    const AdKindScript script = SimulatedAdNetworks::Current().script().interstitial;
    AnswerLoad(
        kKind, adUnitId, script, [adUnitId, script] { return std::make_shared<InterstitialAd>(adUnitId, script); },
        [callback = std::move(callback)](std::shared_ptr<FullScreenAd> ad, const AdError* error) {
            // Casting a null ad gives a null InterstitialAd, so an answer without an ad passes
            // through.
            if (callback) callback(std::static_pointer_cast<InterstitialAd>(ad), error);
        });
}

void InterstitialAd::Show() { ShowFullScreen(nullptr); }

}  // namespace eng::ads
