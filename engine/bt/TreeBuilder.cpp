#include "engine/bt/TreeBuilder.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Composite.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Log.h"

namespace eng::bt {

std::unique_ptr<Task> TreeBuilder::Build(BehaviourTree& owner, const TreeAsset& asset,
                                         const TaskFieldReader::VariableLookup& variables) {
    return BuildNode(owner, asset, asset.root, variables, nullptr);
}

std::unique_ptr<Task> TreeBuilder::BuildNode(BehaviourTree& owner, const TreeAsset& asset, const TreeNodeDef& def,
                                             const TaskFieldReader::VariableLookup& variables, ParentTask* parent) {
    auto task = TaskRegistry::Create(def.typeName);
    if (!task) {  // the registry lost the type since the asset was read
        Log::Warning("tree " + asset.assetPath() + ": node '" + def.path + "': unknown task type '" + def.typeName + "'");
        return nullptr;
    }
    task->m_owner = &owner;
    task->m_parent = parent;
    task->m_name = def.name;
    task->OnReset();
    std::vector<std::string> errors;
    FieldJson::Resolver resolver = TaskFieldReader::SceneResolver();
    TaskFieldReader::Read(*task, def.fieldsJson, def.path, &resolver, variables, errors);
    for (const std::string& e : errors)
        Log::Warning("tree " + asset.assetPath() + " on '" + owner.gameObject().name() + "': " + e);
    if (auto* composite = dynamic_cast<Composite*>(task.get())) composite->abortType = def.abortType;
    if (auto* asParent = dynamic_cast<ParentTask*>(task.get()))
        for (const TreeNodeDef& childDef : def.children) {
            auto child = BuildNode(owner, asset, childDef, variables, asParent);
            if (!child) return nullptr;
            asParent->AddChild(std::move(child));
        }
    return task;
}

}  // namespace eng::bt
