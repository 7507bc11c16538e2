#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/startup/StartupComponents.h"
#include "game/voice/VoiceComponents.h"

namespace cat {

void RegisterGameComponents() {
    RegisterStartupComponents();
    RegisterAdsComponents();
    RegisterVoiceComponents();
}

}  // namespace cat
