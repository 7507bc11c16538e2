#include "game/world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/HideWhenPlayed.h"

namespace cat {

void RegisterWorldComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HideWhenPlayed>();
}

}  // namespace cat
