/*
 * Plays the video network's part: initialise, load a placement, show it. State is kept in
 * SimulatedAdNetworks, and listeners are answered through its queue, not from inside the call they
 * were passed to. Initialisation must have completed before Load can succeed, and a successful
 * load marks the placement ready until Show uses it up. Listeners are not owned; Deliver ties each
 * answer to the listener's life token.
 */
#include "engine/ads/VideoAds.h"

#include <functional>
#include <memory>

#include "engine/ads/SimulatedAdNetworks.h"

namespace eng::ads {

namespace {

// Calls `fn` with the listener if it still exists when the answer is delivered.
template <class Listener>
std::function<void()> Deliver(Listener* listener, std::function<void(Listener&)> fn) {
    // A null listener gives a callable that does nothing rather than an empty std::function, which
    // would throw when called.
    if (!listener) return [] {};
    // The raw pointer is not used until this token shows the listener still exists. The weak
    // pointer observes the listener without keeping it alive.
    std::weak_ptr<char> life = listener->life();
    return [listener, life, fn = std::move(fn)] {
        if (!life.expired()) fn(*listener);
    };
}

}  // namespace

bool VideoAds::IsInitialized() { return SimulatedAdNetworks::Current().videoInitialized; }

void VideoAds::SetMetaData(const MetaData& metaData) {
    auto& networks = SimulatedAdNetworks::Current();
    // Values are merged key by key, so a later call overwrites the keys it names and leaves the
    // category's other keys in place.
    for (const auto& [key, value] : metaData.values) {
        networks.videoMetaData[metaData.category][key] = value;
        SimulatedAdNetworks::Report("video: metadata " + metaData.category + "." + key + " = " + value);
    }
}

void VideoAds::Initialize(const std::string& gameId, bool testMode, VideoAdInitListener* listener) {
    auto& networks = SimulatedAdNetworks::Current();
    const AdInitScript init = networks.script().videoInit;
    networks.videoInitStarted = true;
    networks.videoGameId = gameId;
    networks.videoTestMode = testMode;
    SimulatedAdNetworks::Report("video: initialising game " + gameId + (testMode ? " in test mode" : ""));
    if (gameId.empty()) {
        networks.After(0, Deliver<VideoAdInitListener>(listener, [](VideoAdInitListener& l) {
            SimulatedAdNetworks::Current().videoInitFailed = true;
            SimulatedAdNetworks::Report("video: initialisation failed: no game identifier");
            l.OnInitializationFailed(VideoAdInitializationError::InvalidArgument, "No game identifier.");
        }));
        return;
    }
    // Both outcomes are prepared now, while the listener pointer is certain to be the caller's;
    // the queued lambda then picks one by the script.
    auto complete = Deliver<VideoAdInitListener>(listener, [](VideoAdInitListener& l) { l.OnInitializationComplete(); });
    auto failed = Deliver<VideoAdInitListener>(listener, [init](VideoAdInitListener& l) {
        l.OnInitializationFailed(init.error, init.message);
    });
    networks.After(init.delay, [init, complete, failed] {
        auto& now = SimulatedAdNetworks::Current();
        if (!init.succeeds) {
            now.videoInitFailed = true;
            SimulatedAdNetworks::Report(std::string("video: initialisation failed: ") + NameOf(init.error));
            return failed();
        }
        // The flag is set before the listener is told, so a listener that calls Load from
        // OnInitializationComplete is not refused.
        now.videoInitialized = true;
        SimulatedAdNetworks::Report("video: initialised");
        complete();
    });
}

void VideoAds::Load(const std::string& placementId, VideoAdLoadListener* listener) {
    auto& networks = SimulatedAdNetworks::Current();
    const AdKindScript kind = networks.script().Placement(placementId);
    SimulatedAdNetworks::Report("video " + placementId + ": load requested");
    // This is checked when Load is called, not when the answer is due: a load requested during
    // initialisation fails even if initialisation ends before the answer goes out.
    if (!networks.videoInitialized) {
        networks.After(0, Deliver<VideoAdLoadListener>(listener, [placementId](VideoAdLoadListener& l) {
            SimulatedAdNetworks::Report("video " + placementId + ": load failed, the network is not initialised");
            l.OnLumoAdsFailedToLoad(placementId, VideoAdLoadError::InitializeFailed, "The network is not initialised.");
        }));
        return;
    }
    // The draw is made at request time, so results follow the order of the load calls and not
    // their delays.
    bool fills = networks.Fills(kind);
    auto loaded = Deliver<VideoAdLoadListener>(listener, [placementId](VideoAdLoadListener& l) { l.OnLumoAdsAdLoaded(placementId); });
    auto noFill = Deliver<VideoAdLoadListener>(listener, [placementId](VideoAdLoadListener& l) {
        l.OnLumoAdsFailedToLoad(placementId, VideoAdLoadError::NoFill, "No fill for placement " + placementId + ".");
    });
    // The placement's state is the network's own, whether or not its listener is still there.
    networks.After(kind.loadDelay, [placementId, fills, loaded, noFill] {
        if (!fills) {
            SimulatedAdNetworks::Report("video " + placementId + ": no fill");
            return noFill();
        }
        // Readiness is recorded before the listener hears of it, so it can call Show straight from
        // OnLumoAdsAdLoaded.
        SimulatedAdNetworks::Current().videoPlacementLoaded[placementId] = true;
        SimulatedAdNetworks::Report("video " + placementId + ": loaded");
        loaded();
    });
}

void VideoAds::Show(const std::string& placementId, VideoAdShowListener* listener) {
    auto& networks = SimulatedAdNetworks::Current();
    const AdKindScript kind = networks.script().Placement(placementId);
    // Capturing by reference works because fail is called only while Show is running. The queued
    // inner lambda outlives Show, so it copies the id, error and message.
    auto fail = [&](VideoAdShowError error, const std::string& message) {
        SimulatedAdNetworks::Report("video " + placementId + ": failed to show: " + message);
        networks.After(0, Deliver<VideoAdShowListener>(listener, [placementId, error, message](VideoAdShowListener& l) {
            l.OnLumoAdsShowFailure(placementId, error, message);
        }));
    };
    // The checks run in a fixed order and the first failure decides the error: a placement that is
    // not loaded reports NotReady even when another ad is on screen.
    if (!networks.videoInitialized) return fail(VideoAdShowError::NotInitialized, "The network is not initialised.");
    if (!networks.videoPlacementLoaded[placementId])
        return fail(VideoAdShowError::NotReady, "Placement " + placementId + " is not ready.");
    // This check comes before the load is used up, so a placement refused because another ad is
    // showing stays ready for a later Show.
    if (networks.showing()) return fail(VideoAdShowError::AlreadyShowing, "An ad is already showing.");
    // The load is spent here, before the scripted player failure, so a show that fails in that way
    // needs a new Load too.
    networks.videoPlacementLoaded[placementId] = false;
    if (kind.showFails) return fail(VideoAdShowError::VideoPlayerError, kind.showError);

    ShowSession session;
    session.title = "video " + placementId;
    session.caption = "Video ad (" + placementId + ")";
    session.script = kind;
    session.opened = Deliver<VideoAdShowListener>(listener, [placementId](VideoAdShowListener& l) { l.OnLumoAdsShowStart(placementId); });
    session.clicked = Deliver<VideoAdShowListener>(listener, [placementId](VideoAdShowListener& l) { l.OnLumoAdsShowClick(placementId); });
    // Watching to the end reports the script's completion value, which need not be Completed;
    // closing early reports Skipped whatever the script says.
    auto completedFully = Deliver<VideoAdShowListener>(listener, [placementId, kind](VideoAdShowListener& l) {
        l.OnLumoAdsShowComplete(placementId, kind.completion);
    });
    auto skipped = Deliver<VideoAdShowListener>(listener, [placementId](VideoAdShowListener& l) {
        l.OnLumoAdsShowComplete(placementId, VideoAdShowCompletion::Skipped);
    });
    // The session's finished callback stays empty, since this listener hears of the end through
    // closed alone; the network skips empty callbacks.
    session.closed = [completedFully, skipped](bool watchedToEnd) { watchedToEnd ? completedFully() : skipped(); };
    networks.StartShow(std::move(session));
}

}  // namespace eng::ads
