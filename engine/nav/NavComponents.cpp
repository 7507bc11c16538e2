#include "engine/nav/NavComponents.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavMeshSurface>();
    ComponentRegistry::Register<NavMeshAgent>();
    ComponentRegistry::Register<OffMeshLink>();
}

}  // namespace eng
