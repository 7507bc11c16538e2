#include "engine/bt/VariableTypes.h"

#include <algorithm>
#include <map>

#include "engine/bt/SharedTypes.h"

namespace eng::bt {
namespace {

std::map<std::string, VariableTypes::Factory>& Factories() {
    static std::map<std::string, VariableTypes::Factory> factories;
    return factories;
}

}  // namespace

void VariableTypes::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }

void VariableTypes::RegisterBuiltIn() {
    Register<int32_t>();
    Register<float>();
    Register<bool>();
    Register<std::string>();
    Register<Vector2>();
    Register<Vector3>();
    Register<Ref<GameObject>>();
    Register<std::vector<Ref<GameObject>>>();
    Register<Ref<Transform>>();
    Register<std::shared_ptr<AudioClip>>();
}

std::unique_ptr<SharedVariable> VariableTypes::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> VariableTypes::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace eng::bt
