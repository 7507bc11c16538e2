#pragma once
// Task types by their registered name, for tree assets (like components for scene files):
//     TaskRegistry::Register<Wander2>();
// Registering a type again under its name replaces the factory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Task.h"

namespace eng::bt {

class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    // nullptr for an unknown name.
    static std::unique_ptr<Task> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace eng::bt
