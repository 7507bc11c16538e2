#include "engine/bt/TaskFieldReader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace eng::bt {
namespace {

using Json = nlohmann::json;

bool IsReservedKey(const std::string& key) {
    return key == "type" || key == "name" || key == "children" || key == "abortType";
}

// Object references (alone or in a list) can only be resolved against a running scene.
bool RefersToObjects(const FieldInfo& field) {
    if (field.kind == FieldKind::ObjectRef) return true;
    if (field.kind != FieldKind::List) return false;
    size_t size = field.list->Size(field.ptr);
    field.list->Resize(field.ptr, size + 1);
    bool refs = RefersToObjects(field.list->Element(field.ptr, size));
    field.list->Resize(field.ptr, size);
    return refs;
}

bool HasReferenceForm(const Json& value) {
    if (value.is_null() || value.is_string()) return true;
    if (!value.is_array()) return false;
    for (const Json& item : value)
        if (!HasReferenceForm(item)) return false;
    return true;
}

std::string ReadJsonValue(const FieldInfo& field, const Json& value, const FieldJson::Resolver* resolver) {
    if (!resolver && RefersToObjects(field))
        return HasReferenceForm(value) ? "" : "expected an object path";
    std::string error;
    if (!FieldJson::Read(field, value, resolver ? *resolver : FieldJson::Resolver(), error)) return error;
    return "";
}

// Sorts the task's fields into shared inputs and plain fields.
struct FieldSorter : SharedInputVisitor {
    std::vector<std::pair<const char*, SharedVariable*>> inputs;
    std::vector<FieldInfo> others;
    void Input(const char* name, SharedVariable& input) override { inputs.emplace_back(name, &input); }
    void Other(const FieldInfo& field) override { others.push_back(field); }
};

}  // namespace

std::string TaskFieldReader::ReadValue(const FieldInfo& field, const std::string& valueJson,
                                       const FieldJson::Resolver* resolver) {
    if (valueJson.empty()) return "";
    Json value = Json::parse(valueJson, nullptr, false);
    if (value.is_discarded()) return "not JSON";
    return ReadJsonValue(field, value, resolver);
}

void TaskFieldReader::Read(Task& task, const std::string& fieldsJson, const std::string& nodePath,
                           const FieldJson::Resolver* resolver, const VariableLookup& variables,
                           std::vector<std::string>& errors) {
    Json fields = Json::parse(fieldsJson, nullptr, false);
    if (!fields.is_object()) return;
    FieldSorter sorter;
    task.VisitFields(sorter);
    auto fail = [&](const std::string& field, const std::string& what) {
        errors.push_back("node '" + nodePath + "', field '" + field + "': " + what);
    };
    for (auto& item : fields.items()) {
        const std::string& key = item.key();
        if (IsReservedKey(key)) continue;
        const Json& value = item.value();
        SharedVariable* input = nullptr;
        for (auto& [name, shared] : sorter.inputs)
            if (key == name) input = shared;
        const FieldInfo* plain = nullptr;
        for (const FieldInfo& f : sorter.others)
            if (key == f.name) plain = &f;
        if (!input && !plain) {
            fail(key, std::string("not a field of ") + task.TypeName());
            continue;
        }
        if (plain) {
            if (std::string error = ReadJsonValue(*plain, value, resolver); !error.empty()) fail(key, error);
            continue;
        }
        if (value.is_object() && value.contains("variable")) {
            const Json& bound = value["variable"];
            if (!bound.is_string()) {
                fail(key, "\"variable\" must name a tree variable");
                continue;
            }
            std::string variableName = bound.get<std::string>();
            SharedVariable* variable = variables ? variables(variableName) : nullptr;
            if (!variable)
                fail(key, "no tree variable '" + variableName + "'");
            else if (!input->Bind(variable))
                fail(key, "the tree variable '" + variableName + "' is " + variable->TypeName() + ", the input takes " +
                              input->TypeName());
            continue;
        }
        const Json& constant = value.is_object() && value.contains("value") ? value["value"] : value;
        if (std::string error = ReadJsonValue(input->ValueField(key.c_str()), constant, resolver); !error.empty())
            fail(key, error);
    }
}

FieldJson::Resolver TaskFieldReader::SceneResolver() {
    return [](const std::string& path, const FieldInfo& field) -> Object* {
        GameObject* go = GameObject::Find(path);
        if (!go) return nullptr;
        if (field.acceptsObject(go)) return go;
        if (field.acceptsObject(&go->transform())) return &go->transform();
        for (auto& c : go->components())
            if (field.acceptsObject(c.get())) return c.get();
        return nullptr;
    };
}

}  // namespace eng::bt
