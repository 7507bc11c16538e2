#include "game/world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/world/ColorChanger.h"
#include "game/world/EditDragoBlendShapes.h"
#include "game/world/EditMesh.h"
#include "game/world/HideChild.h"
#include "game/world/MoveItems.h"
#include "game/world/MoveItems2.h"
#include "game/world/MoveTouchSet.h"
#include "game/world/HideWhenPlayed.h"
#include "game/world/LightChanger.h"
#include "game/world/SceneWater.h"
#include "game/world/SkyManager.h"
#include "game/world/TextureChanger.h"
#include "game/world/TextureManager.h"
#include "game/world/ThemeEnterControl.h"

namespace cat {

void RegisterWorldComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HideWhenPlayed>();
    ComponentRegistry::Register<SceneWater>();
    ComponentRegistry::Register<TextureManager>();
    ComponentRegistry::Register<TextureChanger>();
    ComponentRegistry::Register<ColorChanger>();
    ComponentRegistry::Register<LightChanger>();
    ComponentRegistry::Register<ThemeEnterControl>();
    ComponentRegistry::Register<SkyManager>();
    ComponentRegistry::Register<HideChild>();
    ComponentRegistry::Register<MoveItems>();
    ComponentRegistry::Register<MoveItems2>();
    ComponentRegistry::Register<MoveTouchSet>();
    ComponentRegistry::Register<EditMesh>();
    ComponentRegistry::Register<EditDragoBlendShapes>();
    TextureManager::RegisterActions();
}

}  // namespace cat
