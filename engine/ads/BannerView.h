#pragma once
// One banner of the primary network at the top or bottom of the screen. Made with
// std::make_shared; LoadAd answers later through OnBannerAdLoaded or OnBannerAdLoadFailed. A
// loaded banner is on screen unless hidden; Destroy removes it for good.
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdSize.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace eng::ads {

class BannerStrip;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    float GetHeightInPixels() const;

    const std::string& adUnitId() const { return m_adUnitId; }
    AdSize size() const { return m_size; }
    AdPosition position() const { return m_position; }
    bool loaded() const { return m_loaded; }
    bool destroyed() const { return m_destroyed; }
    // On screen now: loaded, not hidden, not destroyed.
    bool visible() const;

private:
    void Loaded();
    void ApplyVisibility();
    std::string Name() const;

    std::string m_adUnitId;
    AdSize m_size;
    AdPosition m_position;
    bool m_loaded = false;
    bool m_hidden = false;
    bool m_destroyed = false;
    Ref<BannerStrip> m_strip;
};

}  // namespace eng::ads
