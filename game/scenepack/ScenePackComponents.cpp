#include "game/scenepack/ScenePackComponents.h"

#include "engine/anim/StateMachineBehaviours.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/scenepack/AnimalWatch.h"
#include "game/scenepack/AnimalsAI.h"
#include "game/scenepack/Billboard.h"
#include "game/scenepack/CameraMove.h"
#include "game/scenepack/CustomLockCameraY.h"
#include "game/scenepack/Door_SceneChange.h"
#include "game/scenepack/GameManager.h"
#include "game/scenepack/LevelGate.h"
#include "game/scenepack/LeverLogic.h"
#include "game/scenepack/LightMapData.h"
#include "game/scenepack/OpenDoor.h"
#include "game/scenepack/PlayerLocation.h"
#include "game/scenepack/PlayerMove2.h"
#include "game/scenepack/ScreenFadeHook.h"
#include "game/scenepack/SpikesCeiling.h"
#include "game/scenepack/SpikesDeath.h"
#include "game/scenepack/VisibleControl.h"

namespace cat::scenepack {

void RegisterScenePackComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<AnimalsAI>();
    ComponentRegistry::Register<VisibleControl>();
    ComponentRegistry::Register<AnimalWatch>();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<Door_SceneChange>();
    ComponentRegistry::Register<OpenDoor>();
    ComponentRegistry::Register<LeverLogic>();
    ComponentRegistry::Register<SpikesCeiling>();
    ComponentRegistry::Register<SpikesDeath>();
    ComponentRegistry::Register<LevelGate>();
    ComponentRegistry::Register<CameraMove>();
    ComponentRegistry::Register<CustomLockCameraY>();
    ComponentRegistry::Register<PlayerMove2>();
    ComponentRegistry::Register<Billboard>();
    ComponentRegistry::Register<PlayerLocation>();
    ComponentRegistry::Register<LightMapData>();
    eng::StateMachineBehaviours::Register<ScreenFadeHook>();
}

}  // namespace cat::scenepack
