/*
 * Makes the two component types that draw simulated ads known to the component registry.
 */
#include "engine/ads/AdsModule.h"

#include "engine/ads/AdOverlay.h"
#include "engine/ads/BannerStrip.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng::ads {

void AdsModule::Register() {
    ComponentRegistry::Register<AdOverlay>();
    ComponentRegistry::Register<BannerStrip>();
}

}  // namespace eng::ads
