/*
 * Holds the primary network's app-wide calls, which keep no state here: settings and the
 * initialised flag live in the App's SimulatedAdNetworks. Initialize copies its script and queues
 * the outcome for a later frame end, where the flag changes and the caller is answered.
 */
#include "engine/ads/PrimaryAds.h"

#include <memory>

#include "engine/ads/SimulatedAdNetworks.h"

namespace eng::ads {

void PrimaryAds::RaiseAdEventsOnMainThread(bool value) {
    SimulatedAdNetworks::Current().eventsOnMainThread = value;
    SimulatedAdNetworks::Report(std::string("primary: events on the main thread ") + (value ? "on" : "off"));
}

void PrimaryAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    SimulatedAdNetworks::Current().requestConfiguration = configuration;
    std::string devices;
    // The separator goes in front of an id once something has been written, so ids a and b give
    // "a, b" and an empty list leaves the brackets empty.
    for (const auto& id : configuration.testDeviceIds) devices += (devices.empty() ? "" : ", ") + id;
    SimulatedAdNetworks::Report(std::string("primary: request configuration: child-directed ") +
                                NameOf(configuration.tagForChildDirectedTreatment) + ", test devices [" + devices + "]");
}

RequestConfiguration PrimaryAds::GetRequestConfiguration() { return SimulatedAdNetworks::Current().requestConfiguration; }

bool PrimaryAds::IsInitialized() { return SimulatedAdNetworks::Current().primaryInitialized; }

void PrimaryAds::Initialize(std::function<void(const InitializationStatus*)> onComplete) {
    auto& networks = SimulatedAdNetworks::Current();
    const AdInitScript init = networks.script().primaryInit;
    networks.primaryInitStarted = true;
    SimulatedAdNetworks::Report("primary: initialising");
    // The services are fetched again when the callback runs, and the script is captured by value,
    // so the queued work holds no reference into this call.
    networks.After(init.delay, [init, onComplete = std::move(onComplete)] {
        auto& now = SimulatedAdNetworks::Current();
        if (!init.succeeds) {
            SimulatedAdNetworks::Report("primary: initialisation failed, no status");
            if (onComplete) onComplete(nullptr);
            return;
        }
        now.primaryInitialized = true;
        SimulatedAdNetworks::Report("primary: initialised");
        InitializationStatus status;
        status.adapters["simulated"] = true;
        // The flag is already set here, so the callback sees IsInitialized as true. The status is
        // a local of this lambda: the pointer is valid only during the call, and a receiver that
        // needs it later must copy it.
        if (onComplete) onComplete(&status);
    });
}

}  // namespace eng::ads
