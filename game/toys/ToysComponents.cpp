#include "game/toys/ToysComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/toys/BallFlick.h"
#include "game/toys/CanShowButton.h"
#include "game/toys/LaserDetection.h"
#include "game/toys/MouseDetection.h"
#include "game/toys/MoveBall.h"
#include "game/toys/PropsCollider.h"
#include "game/toys/RatAI.h"
#include "game/toys/RatManager.h"
#include "game/toys/ScratchingDetection.h"

namespace cat {

void RegisterToysComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LaserDetection>();
    ComponentRegistry::Register<MouseDetection>();
    ComponentRegistry::Register<ScratchingDetection>();
    ComponentRegistry::Register<PropsCollider>();
    ComponentRegistry::Register<MoveBall>();
    ComponentRegistry::Register<BallFlick>();
    ComponentRegistry::Register<RatAI>();
    ComponentRegistry::Register<RatManager>();
    ComponentRegistry::Register<CanShowButton>();
    CanShowButton::RegisterActions();
}

}  // namespace cat
