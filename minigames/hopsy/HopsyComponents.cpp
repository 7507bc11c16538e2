#include "minigames/hopsy/HopsyComponents.h"

#include "engine/scene/ComponentRegistry.h"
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
}

}  // namespace Tidewell
