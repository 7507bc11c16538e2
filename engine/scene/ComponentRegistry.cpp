/*
 * Keeps one process-wide map from type name to factory, so a component can be built from the text
 * that names its type.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <stdexcept>

namespace eng {
namespace {
// Component types are the program's, not a run's: the map outlives every App.
struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

std::map<std::string, Entry>& Factories() {
    // Built on first use, so registering from another file's static initialiser works in whatever
    // order those run.
    static std::map<std::string, Entry> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, std::type_index type, Factory factory) {
    // An existing entry is left as it is, so registering the same class again keeps the first
    // factory.
    auto [it, added] = Factories().try_emplace(typeName, Entry{type, std::move(factory)});
    if (!added && it->second.type != type)
        throw std::logic_error("component type name \"" + typeName + "\" is registered by two classes");
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    // An unknown name gives nullptr, not an exception.
    return it == Factories().end() ? nullptr : it->second.factory();
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, entry] : Factories()) names.push_back(name);
    return names;
}

}  // namespace eng
