/*
 * Manages the video network's single banner: a load marks it ready, Show puts a strip on screen,
 * and Hide conceals or destroys it. The three share one App-bound state, and Show needs a finished
 * load for the same placement id. The chosen position is read at Show, so SetPosition may be
 * called before or after Load.
 */
#include "engine/ads/VideoBanner.h"

#include "engine/ads/AdSize.h"
#include "engine/ads/BannerStrip.h"
#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/scene/App.h"
#include "engine/scene/Ref.h"

namespace eng::ads {

namespace {

// The banner's state lives with the App, so each App starts without one.
struct VideoBannerState : AppService {
    VideoBannerPosition position = VideoBannerPosition::BottomCenter;
    std::string placementId;
    bool loaded = false;
    Ref<BannerStrip> strip;
    // Grows by one with each Load, so a delayed answer can tell whether it still belongs to the
    // latest request.
    uint64_t loadNumber = 0;
};

VideoBannerState& State() { return App::Current().Service<VideoBannerState>(); }

}  // namespace

void VideoBanner::SetPosition(VideoBannerPosition position) { State().position = position; }

void VideoBanner::Load(const std::string& placementId, LoadOptions options) {
    auto& networks = SimulatedAdNetworks::Current();
    const AdKindScript kind = networks.script().videoBanner;
    VideoBannerState& state = State();
    state.placementId = placementId;
    uint64_t number = ++state.loadNumber;
    SimulatedAdNetworks::Report("video banner " + placementId + ": load requested");
    // Before initialisation the load counts as unfilled, and the short circuit makes no random
    // draw. The result is fixed now and delivered after the delay.
    bool fills = networks.videoInitialized && networks.Fills(kind);
    networks.After(kind.loadDelay, [placementId, fills, number, options = std::move(options)] {
        VideoBannerState& now = State();
        // With loads 1 and 2 both pending, the answer to load 1 finds the number at 2 and returns,
        // so neither of its callbacks is called.
        if (number != now.loadNumber) return;  // a later load replaced this one
        if (!fills) {
            SimulatedAdNetworks::Report("video banner " + placementId + ": no fill");
            if (options.errorCallback) options.errorCallback("No fill for banner " + placementId + ".");
            return;
        }
        now.loaded = true;
        SimulatedAdNetworks::Report("video banner " + placementId + ": loaded");
        if (options.loadCallback) options.loadCallback();
    });
}

void VideoBanner::Show(const std::string& placementId) {
    VideoBannerState& state = State();
    if (!state.loaded || placementId != state.placementId) {
        SimulatedAdNetworks::Report("video banner " + placementId + ": not loaded, nothing shown");
        return;
    }
    bool top = state.position == VideoBannerPosition::TopCenter;
    // The strip is created for one edge, so a changed position means removing it and building
    // another. Until the next Show, a visible strip stays where it is.
    if (state.strip && state.strip->top != top) {
        state.strip->Remove();
        state.strip = nullptr;
    }
    // A strip that was hidden or is already on the right edge is reused, so repeated Show calls do
    // not stack strips.
    if (!state.strip) state.strip = BannerStrip::Create("Test video banner", top, AdSize::Banner().HeightInPixels());
    state.strip->SetVisible(true);
    SimulatedAdNetworks::Report("video banner " + placementId + ": show at the " + (top ? "top" : "bottom"));
}

void VideoBanner::Hide(bool destroy) {
    VideoBannerState& state = State();
    if (state.strip) state.strip->SetVisible(false);
    // A plain hide keeps the strip and the loaded flag, so Show can bring the banner back without
    // a load. Destroying clears both, and Show then does nothing until a load succeeds.
    if (destroy) {
        if (state.strip) state.strip->Remove();
        state.strip = nullptr;
        state.loaded = false;
    }
    SimulatedAdNetworks::Report(std::string("video banner: ") + (destroy ? "destroyed" : "hidden"));
}

bool VideoBanner::isLoaded() { return State().loaded; }
// Having a strip is not enough, because a hidden one is kept for reuse; its own visibility is
// asked as well.
bool VideoBanner::visible() { return State().strip && State().strip->visible(); }

}  // namespace eng::ads
