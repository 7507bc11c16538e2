#include "game/character/CharacterComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/character/CatIdleLife.h"
#include "game/character/PlayerAniController.h"
#include "game/character/PlayerSoundControl.h"

namespace cat {

void RegisterCharacterComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<CatIdleLife>();
    ComponentRegistry::Register<PlayerAniController>();
    ComponentRegistry::Register<PlayerSoundControl>();
    PlayerAniController::RegisterReceivers();
    PlayerSoundControl::RegisterReceivers();
}

}  // namespace cat
