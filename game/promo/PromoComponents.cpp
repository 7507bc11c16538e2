/*
 * Registers the four promotion components with the engine, then the named actions of the two that
 * have buttons calling them, the more-apps handler and the promotion controller.
 */
#include "game/promo/PromoComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/promo/BuiltInAppList.h"
#include "game/promo/CrossPromoController.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/MoreAppsListView.h"

namespace cat {

void RegisterPromoComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<MoreAppsHandler>();
    ComponentRegistry::Register<MoreAppsListView>();
    ComponentRegistry::Register<BuiltInAppList>();
    ComponentRegistry::Register<CrossPromoController>();
    MoreAppsHandler::RegisterActions();
    CrossPromoController::RegisterActions();
}

}  // namespace cat
