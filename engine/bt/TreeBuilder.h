#pragma once
// Makes the tasks of one tree from its asset: each task is created by type name, reset (its
// defaults), given the asset's values (object paths resolved in the running scenes) and bound to
// the tree's variables. Problems are logged as warnings naming the asset, the node and the field;
// the task keeps its default then.
#include <memory>
#include <string>

#include "engine/bt/Task.h"
#include "engine/bt/TaskFieldReader.h"
#include "engine/bt/TreeAsset.h"

namespace eng::bt {

class TreeBuilder {
public:
    static std::unique_ptr<Task> Build(BehaviourTree& owner, const TreeAsset& asset,
                                       const TaskFieldReader::VariableLookup& variables);

private:
    static std::unique_ptr<Task> BuildNode(BehaviourTree& owner, const TreeAsset& asset, const TreeNodeDef& def,
                                           const TaskFieldReader::VariableLookup& variables, ParentTask* parent);
};

}  // namespace eng::bt
