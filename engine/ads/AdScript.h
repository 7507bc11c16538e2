#pragma once
// The script of both simulated networks for one run (assets/config/ads.json, `--ads FILE`):
//
//   { "seed": 1,
//     "primary": { "init": { "delay": 0.2, "succeeds": true },
//                  "banner": {...}, "interstitial": {...}, "rewarded": {...} },
//     "video":   { "init": { "delay": 0.2, "succeeds": false, "error": "InternalError", "message": "..." },
//                  "banner": {...}, "placements": { "pawvellaVideo": {...} }, "otherPlacements": {...} } }
//
// where each {...} sets fields of one kind of ad: "fill", "loadDelay", "noFill" ("error" or
// "empty"), "showFails", "showError", "duration", "watch", "click", "completion" ("Completed",
// "Skipped", "Unknown"), "grantsReward", "rewardType", "rewardAmount", "paidValue", "currency".
// Every part is optional; an unknown name or a wrong type is an error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/ads/AdKindScript.h"

namespace eng::ads {

struct AdScript {
    uint32_t seed = 1;
    AdInitScript primaryInit;
    AdKindScript banner;
    AdKindScript interstitial;
    AdKindScript rewarded = RewardedDefaults();
    AdInitScript videoInit;
    AdKindScript videoBanner;
    std::map<std::string, AdKindScript> placements;
    AdKindScript otherPlacements;

    const AdKindScript& Placement(const std::string& id) const;
    static AdKindScript RewardedDefaults() {
        AdKindScript kind;
        kind.duration = 15;
        return kind;
    }

    static std::optional<AdScript> Parse(const std::string& text, const std::string& sourceName, std::string& error);
    static std::optional<AdScript> LoadFile(const std::string& path, std::string& error);
};

}  // namespace eng::ads
