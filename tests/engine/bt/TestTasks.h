#pragma once
// Small tasks for the runtime's tests. Each writes its hooks to Trace() as "<name>.<hook>".
#include <string>
#include <vector>

#include "engine/bt/Action.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAssetLoader.h"
#include "engine/scene/GameObject.h"

namespace eng::bt::test {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

inline TaskStatus StatusFromLetter(char c) {
    return c == 'S' ? TaskStatus::Success : c == 'F' ? TaskStatus::Failure : TaskStatus::Running;
}

// Answers the letters of `script` one update after another (S, F, R), then keeps the last one;
// each start begins the script again. Counts its updates into `updates` when bound.
class Scripted : public Action {
    PAW_TASK(Scripted)
    std::string script = "S";
    SharedInt updates;
    void VisitFields(FieldVisitor& f) override {
        f("script", script);
        f("updates", updates);
    }
    void OnReset() override { Trace().push_back(name() + ".reset"); }
    void OnAwake() override { Trace().push_back(name() + ".awake"); }
    void OnStart() override {
        step = 0;
        Trace().push_back(name() + ".start");
    }
    TaskStatus OnUpdate() override {
        updates = updates.Value() + 1;
        char c = script.empty() ? 'S' : script[std::min(step++, script.size() - 1)];
        Trace().push_back(name() + ".update");
        return StatusFromLetter(c);
    }
    void OnEnd() override { Trace().push_back(name() + ".end"); }
    void OnTreeComplete() override { Trace().push_back(name() + ".complete"); }
    size_t step = 0;
};

// Succeeds while `flag` is true; with `consume`, a true flag is set false as it is read (a
// request taken once).
class IsFlag : public Conditional {
    PAW_TASK(IsFlag)
    SharedBool flag;
    bool consume = false;
    void VisitFields(FieldVisitor& f) override {
        f("flag", flag);
        f("consume", consume);
    }
    TaskStatus OnUpdate() override {
        Trace().push_back(name() + ".check");
        bool on = flag.Value();
        if (on && consume) flag = false;
        return on ? TaskStatus::Success : TaskStatus::Failure;
    }
};

inline void RegisterTestTasks() {
    TaskRegistry::Register<Scripted>();
    TaskRegistry::Register<IsFlag>();
}

// A tree asset from JSON text; fails the test when it does not load.
std::shared_ptr<TreeAsset> TreeFromText(const std::string& json);
// An object with a BehaviourTree running the asset.
BehaviourTree* TreeObject(const std::string& json, const std::string& name = "Agent");

}  // namespace eng::bt::test
