#include "minigames/trail/TrailComponents.h"

#include "engine/core/Statics.h"
#include "engine/scene/ComponentRegistry.h"
#include "minigames/trail/environment/EnvironmentChunkBuilder.h"
#include "minigames/trail/environment/EnvironmentChunkVisualController.h"
#include "minigames/trail/environment/EnvironmentManager.h"
#include "minigames/trail/environment/EnvironmentUnitToRealWorldConverter.h"

namespace Brooktail {

void RegisterTrailComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<EnvironmentUnitToRealWorldConverter>();
    ComponentRegistry::Register<EnvironmentChunkBuilder>();
    ComponentRegistry::Register<EnvironmentChunkVisualController>();
    ComponentRegistry::Register<EnvironmentManager>();
}

}  // namespace Brooktail
