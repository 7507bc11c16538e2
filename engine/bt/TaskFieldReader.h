#pragma once
// Sets a task's fields from its node in a tree asset. Each key of the node (other than "type",
// "name", "children" and "abortType") names a field of the task:
//   - a plain field takes its JSON value as in scene files;
//   - a shared input takes a constant (the value itself, or {"value": v}) or is bound to a tree
//     variable of the same type: {"variable": "PropID"}.
// Every problem is added to `errors` as "node '<path>', field '<name>': <what>"; the field keeps
// its value then.
#include <functional>
#include <string>
#include <vector>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/scene/FieldJson.h"

namespace eng::bt {

class TaskFieldReader {
public:
    using VariableLookup = std::function<SharedVariable*(const std::string& name)>;

    // With no resolver (checking an asset), object references are checked for their form only.
    static void Read(Task& task, const std::string& fieldsJson, const std::string& nodePath,
                     const FieldJson::Resolver* resolver, const VariableLookup& variables,
                     std::vector<std::string>& errors);
    // Reads one value (a variable's initial value); "" on success, else what was wrong.
    static std::string ReadValue(const FieldInfo& field, const std::string& valueJson, const FieldJson::Resolver* resolver);
    // Finds what a path names in the running scenes: the object, its transform or a component
    // of the field's type.
    static FieldJson::Resolver SceneResolver();
};

}  // namespace eng::bt
