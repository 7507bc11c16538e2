/*
 * Lists the hopping game's component types for the engine's registry, from services and game loop
 * to platforms, effects, player and demo bot. The single function holds no state of its own and
 * creates no components itself. A new component needs both its include above and its line in the
 * function.
 */
#include "minigames/hopsy/HopsyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"
#include "minigames/hopsy/effects/EffectManager.h"
#include "minigames/hopsy/effects/SpriteFader.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/ObjectResetter.h"
#include "minigames/hopsy/platforms/PlatformCenterController.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/platforms/PlatformInnerController.h"
#include "minigames/hopsy/platforms/PoolManager.h"
#include "minigames/hopsy/player/CameraController.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "minigames/hopsy/services/CoinManager.h"
#include "minigames/hopsy/services/RewardCoinManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/ShareManager.h"
#include "minigames/hopsy/services/SoundManager.h"

namespace Tidewell {

void RegisterHopsyComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ServicesManager>();
    ComponentRegistry::Register<CoinManager>();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<RewardCoinManager>();
    ComponentRegistry::Register<ShareManager>();
    ComponentRegistry::Register<IngameManager>();
    // This is the hopping game's own PoolManager from its platforms folder. The engine has a class
    // of the same name, eng::PoolManager, which the water effects use; the using-declaration above
    // brings in ComponentRegistry alone, so the two don't clash.
    ComponentRegistry::Register<PoolManager>();
    ComponentRegistry::Register<PlatformController>();
    ComponentRegistry::Register<PlatformInnerController>();
    ComponentRegistry::Register<PlatformCenterController>();
    ComponentRegistry::Register<ItemController>();
    ComponentRegistry::Register<ObjectResetter>();
    ComponentRegistry::Register<EffectManager>();
    ComponentRegistry::Register<SpriteFader>();
    ComponentRegistry::Register<PlayerController>();
    ComponentRegistry::Register<CameraController>();
    // Registered whether or not demo mode is on; the bot tests the mode itself on each update.
    ComponentRegistry::Register<HopsyAutoPlayer>();
}

}  // namespace Tidewell
