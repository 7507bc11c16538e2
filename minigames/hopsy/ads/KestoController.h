#pragma once
// The hopping game's adapter to the primary ad network, reached through the cat game's ad
// manager (each call does nothing without it). It serves banners and interstitials; it never
// has a rewarded video of its own.
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Tidewell {

class KestoController : public eng::Behaviour {
    PAW_COMPONENT(KestoController)
    eng::TextAnchor bannerPosition = eng::TextAnchor::LowerCenter;

    void VisitFields(eng::FieldVisitor& f) override { f("bannerPosition", bannerPosition); }

    void LoadAndShowBanner(float delay);
    void HideBanner();
    // The height of this network's banner at the foot of the screen, in pixels (0 without one).
    float BottomBannerHeightInPixels() const;
    bool IsInterstitialReady() const;
    void ShowInterstitial(float delay);
    bool IsRewardedVideoReady() const { return false; }
    void ShowRewardedVideo(float delay);

    // The primary network's own ad events; the hopping game gives nothing for them.
    void HandleInterstitialClosed() {}
    void HandleRewardBasedVideoRewarded() {}
    void HandleRewardBasedVideoClosed() {}

private:
    eng::Co CRShowBanner(float delay);
    eng::Co CRShowInterstitial(float delay);
    eng::Co CRShowRewardedVideo(float delay);
};

}  // namespace Tidewell
