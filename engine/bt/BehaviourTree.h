#pragma once
// Runs one behaviour tree on its object. Call flow:
//
//   created: the asset's variables exist as soon as `tree` is set (game code may look them up in
//   its own Awake) → enabled: the tree is switched on when `startWhenEnabled` (else by
//   EnableBehavior) → first tick (Update): the tasks are made from the asset, their inputs bound
//   to the variables, OnAwake once for every task → each Update: one tick from the root
//   (nothing while the time scale is 0) → the root finishes: the sight cache is cleared, every
//   task's OnTreeComplete runs,
//   `completed` is raised, and the next tick begins the tree again when `restartWhenComplete`
//   → disabled: the running tasks end (OnEnd), unless `pauseWhenDisabled` keeps them waiting.
//
// Variables are read and written by name; a missing name or another type answers none:
//     if (auto* id = tree->GetVariable<SharedInt>("PropID")) id->SetValue(1);
//     tree->SetVariableValue("IsCanMove", true);
// The inspector (--dump) shows `executionStatus`, `runningTasks` (the path of names from the
// root to each running task), `runsCompleted` and `variables` (every variable's value, by
// name); a scene may set initial values through `variables` too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bt/Shared.h"
#include "engine/bt/SightCache.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeAsset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace eng::bt {

class BehaviourTree : public Behaviour {
    PAW_COMPONENT(BehaviourTree)

    std::shared_ptr<TreeAsset> tree;
    bool startWhenEnabled = true;
    bool restartWhenComplete = true;
    bool pauseWhenDisabled = false;
    bool resetValuesOnRestart = false;  // each restart puts the variables back to the asset's values

    BehaviourTree();
    ~BehaviourTree() override;
    void VisitFields(FieldVisitor& f) override;

    // Variables, made from the asset on first use.
    SharedVariable* GetVariable(const std::string& name);
    template <class S>
    S* GetVariable(const std::string& name) {
        return dynamic_cast<S*>(GetVariable(name));
    }
    template <class T>
    bool SetVariableValue(const std::string& name, T value) {
        auto* v = GetVariable<Shared<T>>(name);
        if (v) v->SetValue(std::move(value));
        return v != nullptr;
    }
    template <class T>
    std::optional<T> GetVariableValue(const std::string& name) {
        auto* v = GetVariable<Shared<T>>(name);
        return v ? std::optional<T>(v->Value()) : std::nullopt;
    }
    const std::vector<std::unique_ptr<SharedVariable>>& variables();

    // Switches the tree on (it begins on the next tick) or off (the running tasks end).
    void EnableBehavior();
    void DisableBehavior();
    bool isSwitchedOn() const { return m_switchedOn; }
    // The root's latest answer: Running while a run goes on, Inactive before the first tick.
    TaskStatus ExecutionStatus() const { return m_status; }
    // Every running task (parents included), root first, in tree order.
    std::vector<Task*> ActiveTasks() const;
    // For each running task without a running child: the names from the root down to it.
    std::vector<std::string> RunningTaskPaths() const;
    Task* root() const { return m_root.get(); }
    int runsCompleted() const { return m_runsCompleted; }
    // What the sight tests of this tree's tasks looked up; cleared when a run completes.
    SightCache& sightCache() { return m_sightCache; }

    // One tick: what Update does (public for tools and benchmarks).
    void Tick();

    // Raised when a run of the whole tree finishes, with the root's answer.
    Event<TaskStatus> completed;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MakeVariables();
    bool Build();
    void Stop();
    void Complete(TaskStatus status);
    void ResetVariables();

    std::vector<std::unique_ptr<SharedVariable>> m_variables;
    const TreeAsset* m_variablesFrom = nullptr;
    std::unique_ptr<Task> m_root;
    const TreeAsset* m_builtFrom = nullptr;
    bool m_buildFailed = false;
    bool m_awoken = false;
    bool m_switchedOn = false;
    TaskStatus m_status = TaskStatus::Inactive;
    int m_runsCompleted = 0;
    SightCache m_sightCache;
    // The variables as a record of fields named after them, for the inspector and scene files.
    struct VariablesView {
        BehaviourTree* owner = nullptr;
        void VisitFields(FieldVisitor& f);
    };
    // Inspector views, filled when the fields are visited.
    VariablesView m_variablesView;
    std::string m_inspectStatus;
    std::vector<std::string> m_inspectRunning;
    int32_t m_inspectRuns = 0;
};

}  // namespace eng::bt
