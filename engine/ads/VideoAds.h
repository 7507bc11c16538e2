#pragma once
// The video ad network: initialised once with a game identifier, then placements are loaded
// and shown by id, each answer going to the listener given with the call (a listener destroyed
// before its answer is skipped). A placement shows once per load.
#include <string>

#include "engine/ads/MetaData.h"
#include "engine/ads/VideoAdInitListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"

namespace eng::ads {

class VideoAds {
public:
    static bool IsInitialized();
    static void SetMetaData(const MetaData& metaData);
    static void Initialize(const std::string& gameId, bool testMode, VideoAdInitListener* listener);
    static void Load(const std::string& placementId, VideoAdLoadListener* listener);
    static void Show(const std::string& placementId, VideoAdShowListener* listener);
};

}  // namespace eng::ads
