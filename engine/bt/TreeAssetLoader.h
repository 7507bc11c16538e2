#pragma once
// Reads tree assets (assets/trees/<Name>.json):
//
//   {
//     "variables": [ {"name": "PropID", "type": "Int", "value": 0},
//                    {"name": "Ball", "type": "Object"} ],
//     "root": {
//       "type": "Selector", "name": "Cat", "abortType": "LowerPriority",
//       "children": [
//         {"type": "IsAction", "IsActionValue": {"variable": "IsAction"}},
//         {"type": "Wander2", "speed": 1.5}
//       ]
//     }
//   }
//
// A node names its task type (registered in TaskRegistry), optionally a "name" (shown in dumps
// and messages; the type name otherwise), its "children" (composites: one or more; decorators:
// exactly one; other tasks: none), "abortType" (composites: None, Self, LowerPriority, Both;
// a parallel takes None or LowerPriority) and its fields (see TaskFieldReader). Variable types
// are the names of VariableTypes. Any fault fails the whole asset with every problem listed,
// each naming the node (by the path of names from the root) and the field.
#include <memory>
#include <string>

#include "engine/bt/TreeAsset.h"

namespace eng::bt {

class TreeAssetLoader {
public:
    static std::shared_ptr<TreeAsset> Load(const std::string& file, std::string& error);
    // `where` names the text in errors.
    static std::shared_ptr<TreeAsset> FromJsonText(const std::string& text, const std::string& where, std::string& error);
};

}  // namespace eng::bt
