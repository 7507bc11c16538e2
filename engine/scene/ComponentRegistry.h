#pragma once
// Component types by their registered name, for scene files and templates. A name belongs to one
// class: registering the same class again is harmless, another class under a taken name throws
// std::logic_error (two modules' classes of one name register one of them with PAW_COMPONENT_AS).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, std::type_index type, Factory factory);
    template <class T>
    static void Register() {
        Register(T::kTypeName, typeid(T), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace eng
