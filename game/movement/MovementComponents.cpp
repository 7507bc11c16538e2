#include "game/movement/MovementComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/movement/FollowTarget.h"
#include "game/movement/PlayerMove.h"

namespace cat {

void RegisterMovementComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<FollowTarget>();
    ComponentRegistry::Register<PlayerMove>();
    PlayerMove::RegisterReceivers();
}

}  // namespace cat
