/*
 * Adds SpawnPool to the component registry, the module's one registration step.
 */
#include "engine/pool/PoolComponents.h"

#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterPoolComponents() { ComponentRegistry::Register<SpawnPool>(); }

}  // namespace eng
