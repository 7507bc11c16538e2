/*
 * Makes the movement components known to the component registry, then lets PlayerMove register its
 * animation event and UI action methods by name.
 */
#include "game/movement/MovementComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/movement/FollowTarget.h"
#include "game/movement/PlayerMove.h"
#include "game/movement/ScratchKey.h"

namespace cat {

void RegisterMovementComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<FollowTarget>();
    ComponentRegistry::Register<PlayerMove>();
    ComponentRegistry::Register<ScratchKey>();
    PlayerMove::RegisterReceivers();
}

}  // namespace cat
