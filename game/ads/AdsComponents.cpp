/*
 * Registers the ad module's components first, then the manager that fronts the networks.
 */
#include "game/ads/AdsComponents.h"

#include "engine/ads/AdsModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/MobileAdsManager.h"

namespace cat {

void RegisterAdsComponents() {
    eng::ads::AdsModule::Register();
    eng::ComponentRegistry::Register<MobileAdsManager>();
}

}  // namespace cat
