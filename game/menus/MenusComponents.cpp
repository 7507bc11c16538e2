#include "game/menus/MenusComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/UIPosition.h"

namespace cat {

void RegisterMenusComponents() { eng::ComponentRegistry::Register<UIPosition>(); }

}  // namespace cat
