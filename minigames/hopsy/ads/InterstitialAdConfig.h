#pragma once
// One rule of the interstitial schedule: every this-many-th entry into a game state, try these
// networks in order.
#include <vector>

#include "engine/scene/FieldVisitor.h"
#include "minigames/hopsy/ads/InterstitialAdType.h"
#include "minigames/hopsy/loop/IngameState.h"

namespace Tidewell {

struct InterstitialAdConfig {
    IngameState GameStateForShowingAd = IngameState::Ingame_GameOver;
    int32_t GameStateCountForShowingAd = 3;
    float ShowAdDelay = 0.2f;
    std::vector<InterstitialAdType> ListInterstitialAdType;

    void VisitFields(eng::FieldVisitor& f) {
        f("GameStateForShowingAd", GameStateForShowingAd);
        f("GameStateCountForShowingAd", GameStateCountForShowingAd);
        f("ShowAdDelay", ShowAdDelay);
        f("ListInterstitialAdType", ListInterstitialAdType);
    }
};

}  // namespace Tidewell
