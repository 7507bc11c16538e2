#include "app/playground/PlaygroundComponents.h"

#include "app/playground/BallDropper.h"
#include "app/playground/CameraBlendKey.h"
#include "app/playground/NavClickMover.h"
#include "app/playground/NavShuttle.h"
#include "app/playground/NudgeBall.h"
#include "app/playground/StickPusher.h"
#include "app/playground/TriggerLamp.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterPlaygroundComponents() {
    eng::ComponentRegistry::Register<TriggerLamp>();
    eng::ComponentRegistry::Register<StickPusher>();
    eng::ComponentRegistry::Register<BallDropper>();
    eng::ComponentRegistry::Register<NavClickMover>();
    eng::ComponentRegistry::Register<NavShuttle>();
    eng::ComponentRegistry::Register<CameraBlendKey>();
    eng::bt::TaskRegistry::Register<NudgeBall>();
}

}  // namespace app
