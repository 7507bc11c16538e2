#pragma once
// State hook types by their registered name, for animator controller assets:
//     StateMachineBehaviours::Register<AnimationEnter>();
#include <functional>
#include <memory>
#include <string>

#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace eng {

class StateMachineBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    // nullptr for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Every registered hook name, sorted (content checks look for hooks no controller uses).
    static std::vector<std::string> Names();
    // A hook of the asset's type with its fields set; problems with fields are added to
    // warnings (when given) as "<field>: <what>" and the field keeps its default.
    static std::unique_ptr<StateMachineBehaviour> Instantiate(const StateHookDef& def,
                                                              std::vector<std::string>* warnings = nullptr);
};

}  // namespace eng
