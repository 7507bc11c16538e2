/*
 * Enters the start-up classes in the engine's registries, so that scene data can refer to them. A
 * new start-up component needs its own line here before a scene that uses it is loaded.
 */
#include "game/startup/StartupComponents.h"

#include "engine/anim/StateMachineBehaviours.h"
#include "engine/core/Statics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/startup/AnimationEnter.h"
#include "game/startup/AudioManager.h"
#include "game/startup/FadeIn.h"
#include "game/startup/LoadingSceneManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/startup/QualitySet.h"
#include "game/startup/ShowFPS.h"
#include "game/startup/StartScreen.h"
#include "game/startup/UIChangeScene.h"
#include "game/startup/UIResolution.h"

namespace cat {

void RegisterStartupComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<StartScreen>();
    ComponentRegistry::Register<QualitySet>();
    ComponentRegistry::Register<UIResolution>();
    ComponentRegistry::Register<ShowFPS>();
    ComponentRegistry::Register<LoadingSceneManager>();
    ComponentRegistry::Register<FadeIn>();
    ComponentRegistry::Register<AudioManager>();
    ComponentRegistry::Register<UIChangeScene>();
    // AnimationEnter goes into the registry for animation state behaviours, not the component
    // registry.
    eng::StateMachineBehaviours::Register<AnimationEnter>();
}

}  // namespace cat
