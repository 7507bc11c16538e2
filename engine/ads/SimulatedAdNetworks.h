#pragma once
// Both ad networks, simulated inside the app: the primary network (banners, interstitials,
// rewarded ads) and the video network (placements, its banner). They follow the run's script
// (AdScript): fill, delays, failures, run time and the viewer's choices per kind of ad.
//
// Every answer is delivered on the main thread at the end of a frame (after the GUI pass), so a
// game's reaction to a network callback that waits for "the next frame" runs one frame later.
// A full-screen ad is an overlay with a countdown and a close control (AdOverlay); banners are
// strips at the top or bottom of the screen (BannerStrip). Every event is one log line "ads: ...".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ads/AdScript.h"
#include "engine/ads/MetaData.h"
#include "engine/ads/RequestConfiguration.h"
#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng::ads {

class AdOverlay;

// One full-screen show as the networks run it.
struct ShowSession {
    std::string title;        // in the log: "interstitial", "rewarded", "video pawvella"...
    std::string caption;      // on the ad's card
    AdKindScript script;
    std::function<void()> opened;           // the ad is on screen
    std::function<void()> clicked;
    std::function<void()> finished;         // the countdown ran out (a reward is earned)
    std::function<void(bool watchedToEnd)> closed;
};

class SimulatedAdNetworks : public AppService {
public:
    SimulatedAdNetworks();
    static SimulatedAdNetworks& Current();

    // The script for this App; without one, assets/config/ads.json (or all defaults).
    void UseScript(const AdScript& script);
    const AdScript& script();

    // Runs `fn` on the main thread at the end of the first frame that is `seconds` (unscaled)
    // or more from now.
    void After(double seconds, std::function<void()> fn);
    // Whether a load of this kind fills (draws from the network's own generator).
    bool Fills(const AdKindScript& kind);
    static void Report(const std::string& text);  // "ads: " + text

    // Full-screen shows: one at a time. False when another ad is already on screen.
    bool StartShow(ShowSession session);
    bool showing() const { return m_showing; }
    AdOverlay* overlay() const;

    // Primary network.
    bool primaryInitStarted = false;
    bool primaryInitialized = false;
    bool eventsOnMainThread = false;
    RequestConfiguration requestConfiguration;

    // Video network.
    bool videoInitStarted = false;
    bool videoInitialized = false;
    bool videoInitFailed = false;
    std::string videoGameId;
    bool videoTestMode = false;
    std::map<std::string, std::map<std::string, std::string>> videoMetaData;  // category → key → value
    std::map<std::string, bool> videoPlacementLoaded;

    void OnFrameEnd() override;

    // Called by the overlay.
    void OverlayFinished();
    void OverlayClicked();
    void OverlayClosed(bool watchedToEnd);

private:
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> fn;
    };
    double Now() const;
    // A show's callback, when it has one, with the next answers.
    void Soon(const std::function<void()>& callback);

    bool m_hasScript = false;
    AdScript m_script;
    std::mt19937 m_random;
    std::vector<Pending> m_pending;
    uint64_t m_nextOrder = 0;
    bool m_showing = false;
    ShowSession m_session;
    Ref<AdOverlay> m_overlay;
};

}  // namespace eng::ads
