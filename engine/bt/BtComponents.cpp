#include "engine/bt/BtComponents.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/CanSeeObject.h"
#include "engine/bt/Cooldown.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/RandomSelector.h"
#include "engine/bt/RandomSequence.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/ReturnFailure.h"
#include "engine/bt/ReturnSuccess.h"
#include "engine/bt/Seek.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/bt/UntilFailure.h"
#include "engine/bt/UntilSuccess.h"
#include "engine/bt/VariableTypes.h"
#include "engine/bt/WaitTask.h"
#include "engine/bt/Wander.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng::bt {

void RegisterBehaviourTreeComponents() {
    ComponentRegistry::Register<BehaviourTree>();
    Assets::RegisterLoader<TreeAsset>(
        [](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
            return TreeAssetLoader::Load(file, error);
        });
    VariableTypes::RegisterBuiltIn();
    TaskRegistry::Register<Sequence>();
    TaskRegistry::Register<Selector>();
    TaskRegistry::Register<Parallel>();
    TaskRegistry::Register<RandomSelector>();
    TaskRegistry::Register<RandomSequence>();
    TaskRegistry::Register<Inverter>();
    TaskRegistry::Register<Repeater>();
    TaskRegistry::Register<UntilSuccess>();
    TaskRegistry::Register<UntilFailure>();
    TaskRegistry::Register<ReturnSuccess>();
    TaskRegistry::Register<ReturnFailure>();
    TaskRegistry::Register<Cooldown>();
    TaskRegistry::Register<WaitTask>();
    TaskRegistry::Register<Wander>();
    TaskRegistry::Register<Seek>();
    TaskRegistry::Register<CanSeeObject>();
}

}  // namespace eng::bt
