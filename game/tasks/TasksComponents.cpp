#include "game/tasks/TasksComponents.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/tasks/AddForceForward.h"
#include "game/tasks/CatEating.h"
#include "game/tasks/CatSleep.h"
#include "game/tasks/CompareTo2.h"
#include "game/tasks/EnterSpecialAction.h"
#include "game/tasks/FloatOperatorByTime.h"
#include "game/tasks/HasTouchProps.h"
#include "game/tasks/IsAction.h"
#include "game/tasks/Jump.h"
#include "game/tasks/AddForce2.h"
#include "game/tasks/Seek3.h"
#include "game/tasks/CanSeeObject2.h"
#include "game/tasks/MixingCamera.h"
#include "game/tasks/Talking.h"
#include "game/tasks/CatPlay.h"
#include "game/tasks/Laser.h"
#include "game/tasks/IsIntEqual.h"
#include "game/tasks/IsBelow.h"
#include "game/tasks/IsCanMove.h"
#include "game/tasks/IsQuietFor.h"
#include "game/tasks/IsTouchBody.h"
#include "game/tasks/IsTouchProps.h"
#include "game/tasks/Play2.h"
#include "game/tasks/PlayerMove.h"
#include "game/tasks/Seek2.h"
#include "game/tasks/SetBoolParameter2.h"
#include "game/tasks/SetIntegerParameter2.h"
#include "game/tasks/SetTrigger2.h"
#include "game/tasks/StateController.h"
#include "game/tasks/WaitForStateEnd.h"
#include "game/tasks/Wander2.h"

namespace cat {

void RegisterTasksComponents() {
    eng::ComponentRegistry::Register<StateController>();
    StateController::RegisterReceivers();
    using eng::bt::TaskRegistry;
    using namespace tasks;
    TaskRegistry::Register<PlayerMove>();
    TaskRegistry::Register<Wander2>();
    TaskRegistry::Register<Seek2>();
    TaskRegistry::Register<CatEating>();
    TaskRegistry::Register<CatSleep>();
    TaskRegistry::Register<FloatOperatorByTime>();
    TaskRegistry::Register<IsCanMove>();
    TaskRegistry::Register<IsAction>();
    TaskRegistry::Register<CompareTo2>();
    TaskRegistry::Register<IsBelow>();
    TaskRegistry::Register<IsQuietFor>();
    TaskRegistry::Register<SetBoolParameter2>();
    TaskRegistry::Register<SetTrigger2>();
    TaskRegistry::Register<SetIntegerParameter2>();
    TaskRegistry::Register<WaitForStateEnd>();
    TaskRegistry::Register<EnterSpecialAction>();
    TaskRegistry::Register<Play2>();
    TaskRegistry::Register<HasTouchProps>();
    TaskRegistry::Register<IsTouchBody>();
    TaskRegistry::Register<IsTouchProps>();
    TaskRegistry::Register<AddForceForward>();
    TaskRegistry::Register<Jump>();
    TaskRegistry::Register<AddForce2>();
    TaskRegistry::Register<Seek3>();
    TaskRegistry::Register<CanSeeObject2>();
    TaskRegistry::Register<MixingCamera>();
    TaskRegistry::Register<Talking>();
    TaskRegistry::Register<CatPlay>();
    TaskRegistry::Register<Laser>();
    TaskRegistry::Register<IsIntEqual>();
}

}  // namespace cat
