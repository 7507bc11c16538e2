#include "game/world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/ColorChanger.h"
#include "game/world/HideWhenPlayed.h"
#include "game/world/LightChanger.h"
#include "game/world/SceneWater.h"
#include "game/world/TextureChanger.h"
#include "game/world/TextureManager.h"

namespace cat {

void RegisterWorldComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HideWhenPlayed>();
    ComponentRegistry::Register<SceneWater>();
    ComponentRegistry::Register<TextureManager>();
    ComponentRegistry::Register<TextureChanger>();
    ComponentRegistry::Register<ColorChanger>();
    ComponentRegistry::Register<LightChanger>();
    TextureManager::RegisterActions();
}

}  // namespace cat
