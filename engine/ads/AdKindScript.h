#pragma once
// How one kind of ad behaves in the simulated networks: how often a load fills and how long it
// takes, whether shows fail, how long an ad runs and how the simulated viewer treats it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ads/VideoAdErrors.h"

namespace eng::ads {

struct AdKindScript {
    double fill = 1;          // chance that a load gets an ad, 0..1
    double loadDelay = 0.5;   // seconds from the request to its answer
    bool noFillIsEmpty = false;  // a non-fill answers with neither an ad nor an error
    bool showFails = false;
    std::string showError = "The ad could not be shown.";
    double duration = 5;      // seconds an ad runs (its countdown)
    // Seconds after which the simulated viewer closes the ad. None: at the end of the countdown
    // headless; in the window the player closes it.
    std::optional<double> watch;
    std::optional<double> click;  // seconds after the start at which the viewer clicks
    VideoAdShowCompletion completion = VideoAdShowCompletion::Completed;  // when watched to the end
    bool grantsReward = true;
    std::string rewardType = "coins";
    double rewardAmount = 1;
    int64_t paidValue = 1500;  // millionths of the currency, 0: no paid event
    std::string currency = "USD";
};

// How a network's initialisation ends.
struct AdInitScript {
    double delay = 0.2;
    bool succeeds = true;  // primary: false delivers no status; video: the failure below
    VideoAdInitializationError error = VideoAdInitializationError::InternalError;
    std::string message = "The network could not be reached.";
};

}  // namespace eng::ads
