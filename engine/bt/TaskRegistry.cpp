#include "engine/bt/TaskRegistry.h"

#include <map>

namespace eng::bt {
namespace {

std::map<std::string, TaskRegistry::Factory>& Factories() {
    static std::map<std::string, TaskRegistry::Factory> factories;
    return factories;
}

}  // namespace

void TaskRegistry::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }

std::unique_ptr<Task> TaskRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool TaskRegistry::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

std::vector<std::string> TaskRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace eng::bt
