#pragma once
// Told how one placement's show goes: it starts, may be clicked, and completes (watched to the
// end, skipped, or unknown), or it fails to show at all.
#include <string>

#include "engine/ads/AdListener.h"
#include "engine/ads/VideoAdErrors.h"

namespace eng::ads {

class VideoAdShowListener : public AdListener {
public:
    virtual void OnLumoAdsShowFailure(const std::string& placementId, VideoAdShowError error,
                                      const std::string& message) = 0;
    virtual void OnLumoAdsShowStart(const std::string& placementId) = 0;
    virtual void OnLumoAdsShowClick(const std::string& placementId) = 0;
    virtual void OnLumoAdsShowComplete(const std::string& placementId, VideoAdShowCompletion completion) = 0;
};

}  // namespace eng::ads
