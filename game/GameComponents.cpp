#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/character/CharacterComponents.h"
#include "game/menus/MenusComponents.h"
#include "game/movement/MovementComponents.h"
#include "game/promo/PromoComponents.h"
#include "game/scenepack/ScenePackComponents.h"
#include "game/screenshot/ScreenshotComponents.h"
#include "game/startup/StartupComponents.h"
#include "game/tasks/TasksComponents.h"
#include "game/toys/ToysComponents.h"
#include "game/voice/VoiceComponents.h"
#include "game/world/WorldComponents.h"

namespace cat {

void RegisterGameComponents() {
    RegisterStartupComponents();
    RegisterAdsComponents();
    RegisterMenusComponents();
    RegisterVoiceComponents();
    RegisterCharacterComponents();
    RegisterMovementComponents();
    RegisterWorldComponents();
    RegisterToysComponents();
    RegisterPromoComponents();
    RegisterScreenshotComponents();
    scenepack::RegisterScenePackComponents();
    RegisterTasksComponents();
}

}  // namespace cat
