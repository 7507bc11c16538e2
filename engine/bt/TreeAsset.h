#pragma once
// A behaviour tree as read from assets/trees/<Name>.json (see TreeAssetLoader for the format):
// the declared variables and the node definitions. Each BehaviourTree component builds its own
// tasks from it, so one asset serves many objects.
#include <string>
#include <vector>

#include "engine/bt/AbortType.h"
#include "engine/scene/Asset.h"

namespace eng::bt {

struct TreeVariableDef {
    std::string name;
    std::string typeName;
    std::string valueJson;  // the initial value as JSON text; empty: the type's default
};

struct TreeNodeDef {
    std::string typeName;
    std::string name;  // the asset's "name", else the type name
    std::string path;  // names from the root, for messages
    AbortType abortType = AbortType::None;
    std::string fieldsJson;  // the task's fields as a JSON object text
    std::vector<TreeNodeDef> children;
};

class TreeAsset : public Asset {
public:
    std::vector<TreeVariableDef> variables;
    TreeNodeDef root;
    int nodeCount = 0;

    const TreeVariableDef* FindVariable(const std::string& name) const;
};

}  // namespace eng::bt
