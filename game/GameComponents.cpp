/*
 * Gathers the registration of the game's feature folders into one call; a new folder's components
 * take part once its own register function is called here.
 */
#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/menus/MenusComponents.h"
#include "game/promo/PromoComponents.h"
#include "game/screenshot/ScreenshotComponents.h"
#include "game/startup/StartupComponents.h"
#include "game/voice/VoiceComponents.h"

namespace cat {

void RegisterGameComponents() {
    RegisterStartupComponents();
    RegisterAdsComponents();
    RegisterMenusComponents();
    RegisterVoiceComponents();
    RegisterPromoComponents();
    RegisterScreenshotComponents();
}

}  // namespace cat
