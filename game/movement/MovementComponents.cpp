#include "game/movement/MovementComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/movement/FollowTarget.h"

namespace cat {

void RegisterMovementComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<FollowTarget>();
}

}  // namespace cat
