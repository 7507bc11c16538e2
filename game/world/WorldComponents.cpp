/*
 * Adds the self-hiding effect and the water volume to the component registry, one call per type.
 */
#include "game/world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/HideWhenPlayed.h"
#include "game/world/SceneWater.h"

namespace cat {

void RegisterWorldComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HideWhenPlayed>();
    ComponentRegistry::Register<SceneWater>();
}

}  // namespace cat
