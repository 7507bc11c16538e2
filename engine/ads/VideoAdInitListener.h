#pragma once
// Told once how the video network's initialisation ended.
#include <string>

#include "engine/ads/AdListener.h"
#include "engine/ads/VideoAdErrors.h"

namespace eng::ads {

class VideoAdInitListener : public AdListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VideoAdInitializationError error, const std::string& message) = 0;
};

}  // namespace eng::ads
