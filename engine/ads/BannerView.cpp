/*
 * Runs the life of one banner: a load is answered later through the simulated networks' After, and
 * the first success creates the strip. Three flags (loaded, hidden, destroyed) decide together
 * whether the strip is on screen, and ApplyVisibility carries that decision over to it. Show and
 * Hide may therefore come before the load has been answered.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/BannerStrip.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/NumberText.h"

namespace eng::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : m_adUnitId(std::move(adUnitId)), m_size(size), m_position(position) {}

BannerView::~BannerView() {
    if (m_strip) m_strip->Remove();
}

std::string BannerView::Name() const {
    return std::string("banner ") + (m_position == AdPosition::Top ? "top" : "bottom") + " " + m_adUnitId;
}

void BannerView::LoadAd(const AdRequest&) {
    if (m_destroyed) return;
    auto& networks = SimulatedAdNetworks::Current();
    const AdKindScript kind = networks.script().banner;
    SimulatedAdNetworks::Report(Name() + ": load requested (" + (m_size.adaptive ? "adaptive " : "standard ") +
                                std::to_string(m_size.width) + "x" + std::to_string(m_size.height) + ", child-directed " +
                                NameOf(networks.requestConfiguration.tagForChildDirectedTreatment) + ")");
    // Held weakly so that a waiting answer does not keep the view alive. This needs the view to be
    // owned by a shared_ptr; otherwise the lock below fails and no answer is raised.
    std::weak_ptr<BannerView> weak = weak_from_this();
    // Whether the load fills is settled at the request, not when the delay ends.
    bool fills = networks.Fills(kind);
    networks.After(kind.loadDelay, [weak, fills] {
        auto self = weak.lock();
        if (!self || self->m_destroyed) return;
        if (!fills) {
            SimulatedAdNetworks::Report(self->Name() + ": no fill");
            self->OnBannerAdLoadFailed.Raise(AdError{3, "No fill."});
            return;
        }
        self->Loaded();
    });
}

void BannerView::Loaded() {
    m_loaded = true;
    // A later load reuses the existing strip. A banner hidden while loading stays hidden, because
    // visibility is worked out from the flags.
    if (!m_strip) m_strip = BannerStrip::Create("Test banner", m_position == AdPosition::Top, GetHeightInPixels());
    ApplyVisibility();
    SimulatedAdNetworks::Report(Name() + ": loaded, " + NumberText::Integer(static_cast<long long>(GetHeightInPixels())) +
                                " px high");
    // Raised last, so a handler that calls Hide or Destroy finds the flags and the strip already
    // up to date.
    OnBannerAdLoaded.Raise();
}

void BannerView::Show() {
    if (m_destroyed) return;
    m_hidden = false;
    ApplyVisibility();
    SimulatedAdNetworks::Report(Name() + ": show");
}

void BannerView::Hide() {
    if (m_destroyed) return;
    m_hidden = true;
    ApplyVisibility();
    SimulatedAdNetworks::Report(Name() + ": hide");
}

void BannerView::Destroy() {
    if (m_destroyed) return;
    // Final: from here LoadAd, Show and Hide return at once, and a load still waiting is dropped
    // when its answer comes.
    m_destroyed = true;
    if (m_strip) m_strip->Remove();
    m_strip = nullptr;
    SimulatedAdNetworks::Report(Name() + ": destroyed");
}

bool BannerView::visible() const { return m_loaded && !m_hidden && !m_destroyed; }

void BannerView::ApplyVisibility() {
    if (m_strip) m_strip->SetVisible(visible());
}

float BannerView::GetHeightInPixels() const { return m_size.HeightInPixels(); }

}  // namespace eng::ads
