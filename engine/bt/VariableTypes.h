#pragma once
// Tree-variable types by their asset name ("Int", "Float", "Sound", ...), so that tree assets can
// declare variables of any registered type:
//     VariableTypes::Register<MyRecord>();   // needs SharedTypeName<MyRecord> and a field kind
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Shared.h"

namespace eng::bt {

class VariableTypes {
public:
    using Factory = std::function<std::unique_ptr<SharedVariable>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register() {
        Register(SharedTypeName<T>::value, [] { return std::make_unique<Shared<T>>(); });
    }
    // The built-in types of SharedTypes.h.
    static void RegisterBuiltIn();
    // nullptr for an unknown type name.
    static std::unique_ptr<SharedVariable> Create(const std::string& typeName);
    static std::vector<std::string> Names();
};

}  // namespace eng::bt
