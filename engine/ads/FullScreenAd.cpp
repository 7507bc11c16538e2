/*
 * Carries an ad of the primary network from load request to closing. AnswerLoad decides the fill
 * and later hands over an ad or a refusal; ShowFullScreen then gives the simulated networks a
 * session whose callbacks move the state and raise the ad's events. Those callbacks hold the ad
 * weakly and check that it still exists and is not destroyed, so the owner must keep it for as
 * long as it wants events.
 */
#include "engine/ads/FullScreenAd.h"

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/core/NumberText.h"

namespace eng::ads {

FullScreenAd::FullScreenAd(std::string kindName, std::string adUnitId, AdKindScript script)
    : m_kindName(std::move(kindName)), m_adUnitId(std::move(adUnitId)), m_script(std::move(script)) {}

// Only marks the ad; callbacks already handed out see the state when they run and stay silent.
void FullScreenAd::Destroy() {
    if (m_state == State::Destroyed) return;
    m_state = State::Destroyed;
    SimulatedAdNetworks::Report(Name() + ": destroyed");
}

void FullScreenAd::AnswerLoad(const std::string& kindName, const std::string& adUnitId, const AdKindScript& script,
                              std::function<std::shared_ptr<FullScreenAd>()> make,
                              std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)> answer) {
    auto& networks = SimulatedAdNetworks::Current();
    std::string name = kindName + " " + adUnitId;
    SimulatedAdNetworks::Report(name + ": load requested (child-directed " +
                                NameOf(networks.requestConfiguration.tagForChildDirectedTreatment) + ")");
    // Taken from `script` now, since the reference may no longer be valid when the delayed answer
    // runs.
    bool fills = networks.Fills(script);
    bool empty = script.noFillIsEmpty;
    networks.After(script.loadDelay, [name, fills, empty, make = std::move(make), answer = std::move(answer)] {
        if (fills) {
            SimulatedAdNetworks::Report(name + ": loaded");
            // `make` runs only here, so no ad object exists before the delay is over or when there
            // is no fill.
            answer(make(), nullptr);
        } else if (empty) {
            SimulatedAdNetworks::Report(name + ": no fill, answered with nothing");
            answer(nullptr, nullptr);
        } else {
            SimulatedAdNetworks::Report(name + ": no fill");
            AdError error{3, "No fill."};
            // The error lives on this stack frame, so the receiver must not keep the pointer after
            // returning.
            answer(nullptr, &error);
        }
    });
}

void FullScreenAd::FailToShow(const std::string& message) {
    SimulatedAdNetworks::Report(Name() + ": failed to show: " + message);
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    // The event goes through After even with no delay, and the ad is checked again when it is
    // raised, so one destroyed in the meantime reports nothing.
    SimulatedAdNetworks::Current().After(0, [weak, message] {
        auto self = weak.lock();
        if (self && !self->destroyed()) self->OnAdFullScreenContentFailed.Raise(AdError{0, message});
    });
}

void FullScreenAd::ShowFullScreen(std::function<void()> earned) {
    auto& networks = SimulatedAdNetworks::Current();
    if (m_state != State::Loaded) {
        if (m_state != State::Destroyed) FailToShow("The ad has already been shown.");
        return;
    }
    // Set before the script's failure is looked at, so a show that is scripted to fail uses the ad
    // up as well.
    m_state = State::Spent;
    if (m_script.showFails) return FailToShow(m_script.showError);
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    auto alive = [weak]() -> std::shared_ptr<FullScreenAd> {
        auto self = weak.lock();
        return self && !self->destroyed() ? self : nullptr;
    };
    ShowSession session;
    session.title = m_kindName;
    session.caption = m_kindName == "rewarded" ? "Rewarded ad: watch to the end" : "Interstitial ad";
    session.script = m_script;
    session.opened = [alive] {
        auto self = alive();
        if (!self) return;
        self->m_state = State::Showing;
        self->OnAdFullScreenContentOpened.Raise();
        self->OnAdImpressionRecorded.Raise();
        // A value of 1250000 stands for 1.25 units of the currency; with 0 no paid event is
        // raised.
        if (self->m_script.paidValue > 0) {
            SimulatedAdNetworks::Report(self->Name() + ": paid " + NumberText::Integer(self->m_script.paidValue) + " " +
                                        self->m_script.currency + " millionths");
            self->OnAdPaid.Raise(AdValue{self->m_script.currency, self->m_script.paidValue, 1});
        }
    };
    session.clicked = [alive] {
        if (auto self = alive()) self->OnAdClicked.Raise();
    };
    // An ad destroyed or released before the countdown ends earns nothing, and an empty `earned`
    // is skipped.
    session.finished = [alive, earned = std::move(earned)] {
        if (alive() && earned) earned();
    };
    session.closed = [alive](bool) {
        // Without this check a destroyed ad would go back to Spent when its overlay closes.
        auto self = alive();
        if (!self) return;
        self->m_state = State::Spent;
        self->OnAdFullScreenContentClosed.Raise();
    };
    if (!networks.StartShow(std::move(session))) {
        m_state = State::Loaded;
        FailToShow("An ad is already showing.");
        m_state = State::Spent;
    }
}

}  // namespace eng::ads
