/*
 * Interface for load answers: both calls carry the placement id, so one listener can serve loads
 * of several placements.
 */
#pragma once
// Told how one placement's load ended.
#include <string>

#include "engine/ads/AdListener.h"
#include "engine/ads/VideoAdErrors.h"

namespace eng::ads {

class VideoAdLoadListener : public AdListener {
public:
    virtual void OnLumoAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnLumoAdsFailedToLoad(const std::string& placementId, VideoAdLoadError error,
                                       const std::string& message) = 0;
};

}  // namespace eng::ads
