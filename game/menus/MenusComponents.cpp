#include "game/menus/MenusComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/ButtonPulse.h"
#include "game/menus/MiniGamePending.h"
#include "game/menus/PanelFit.h"
#include "game/menus/SafeAreaFit.h"
#include "game/menus/ShowNativeApp.h"
#include "game/menus/UICourtyard.h"
#include "game/menus/UIMore.h"
#include "game/menus/UIOutDoor.h"
#include "game/menus/UIPosition.h"
#include "game/menus/UIWalkScene.h"
#include "game/menus/UIWalkSceneOld.h"
#include "game/menus/WalkMenuLayout.h"

namespace cat {

void RegisterMenusComponents() {
    eng::ComponentRegistry::Register<UIPosition>();
    eng::ComponentRegistry::Register<ButtonPulse>();
    eng::ComponentRegistry::Register<SafeAreaFit>();
    eng::ComponentRegistry::Register<PanelFit>();
    eng::ComponentRegistry::Register<UIOutDoor>();
    eng::ComponentRegistry::Register<UIWalkScene>();
    eng::ComponentRegistry::Register<UIWalkSceneOld>();
    eng::ComponentRegistry::Register<UICourtyard>();
    eng::ComponentRegistry::Register<MiniGamePending>();
    eng::ComponentRegistry::Register<WalkMenuLayout>();
    eng::ComponentRegistry::Register<UIMore>();
    eng::ComponentRegistry::Register<ShowNativeApp>();
    UIOutDoor::RegisterActions();
    UIWalkScene::RegisterActions();
    UIWalkSceneOld::RegisterActions();
    UICourtyard::RegisterActions();
    MiniGamePending::RegisterActions();
    UIMore::RegisterActions();
}

}  // namespace cat
