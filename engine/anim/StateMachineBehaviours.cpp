#include "engine/anim/StateMachineBehaviours.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldJson.h"

namespace eng {
namespace {

struct FieldList : FieldVisitor {
    std::vector<FieldInfo> fields;
    void Visit(const FieldInfo& field) override { fields.push_back(field); }
};

// Built on the first call, so a Register that runs during another source file's static
// initialisation still finds a live map.
std::unordered_map<std::string, StateMachineBehaviours::Factory>& Factories() {
    static std::unordered_map<std::string, StateMachineBehaviours::Factory> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviours::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool StateMachineBehaviours::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

std::vector<std::string> StateMachineBehaviours::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Factories()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Instantiate(const StateHookDef& def,
                                                                           std::vector<std::string>* warnings) {
    auto hook = Create(def.typeName);
    if (!hook) return nullptr;
    // Exceptions are off: malformed text gives a discarded value, which is not an object, so the
    // hook comes back with its defaults and no warning.
    auto json = nlohmann::json::parse(def.fieldsJson, nullptr, false);
    if (!json.is_object()) return hook;
    FieldList list;
    hook->VisitFields(list);
    for (auto& item : json.items()) {
        if (item.key() == "type") continue;
        const FieldInfo* field = nullptr;
        for (auto& f : list.fields)
            if (item.key() == f.name) field = &f;
        if (!field) {
            if (warnings) warnings->push_back(item.key() + ": unknown field of " + def.typeName);
            continue;
        }
        std::string error;
        if (!FieldJson::Read(*field, item.value(), nullptr, error) && warnings) warnings->push_back(item.key() + ": " + error);
    }
    return hook;
}

}  // namespace eng
