#include "engine/bt/BehaviourTree.h"

#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskFieldReader.h"
#include "engine/bt/TreeBuilder.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace eng::bt {
namespace {

// Pre-order walk over a task and everything below it.
template <class Fn>
void ForEachTask(Task* task, Fn&& fn) {
    if (!task) return;
    fn(*task);
    if (auto* parent = dynamic_cast<ParentTask*>(task))
        for (auto& child : parent->children()) ForEachTask(child.get(), fn);
}

void CollectRunningPaths(Task& task, const std::string& prefix, std::vector<std::string>& out) {
    if (!task.isRunning()) return;
    std::string path = prefix.empty() ? task.name() : prefix + "/" + task.name();
    bool childRuns = false;
    if (auto* parent = dynamic_cast<ParentTask*>(&task))
        for (auto& child : parent->children())
            if (child->isRunning()) {
                childRuns = true;
                CollectRunningPaths(*child, path, out);
            }
    if (!childRuns) out.push_back(path);
}

}  // namespace

BehaviourTree::BehaviourTree() { m_variablesView.owner = this; }
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::VisitFields(FieldVisitor& f) {
    f("tree", tree);
    f("startWhenEnabled", startWhenEnabled);
    f("restartWhenComplete", restartWhenComplete);
    f("pauseWhenDisabled", pauseWhenDisabled);
    f("resetValuesOnRestart", resetValuesOnRestart);
    f("variables", m_variablesView);
    m_inspectStatus = TaskStatusName(m_status);
    m_inspectRunning = RunningTaskPaths();
    f("executionStatus", m_inspectStatus);
    f("runningTasks", m_inspectRunning);
    m_inspectRuns = m_runsCompleted;
    f("runsCompleted", m_inspectRuns);
}

void BehaviourTree::VariablesView::VisitFields(FieldVisitor& f) {
    for (auto& v : owner->variables()) f.Visit(v->ValueField(v->name().c_str()));
}

// ---- variables ----

void BehaviourTree::MakeVariables() {
    const TreeAsset* asset = tree.get();
    if (m_variablesFrom == asset && (asset || m_variables.empty())) return;
    m_variables.clear();
    m_variablesFrom = asset;
    if (!asset) return;
    FieldJson::Resolver resolver = TaskFieldReader::SceneResolver();
    for (const TreeVariableDef& def : asset->variables) {
        auto variable = VariableTypes::Create(def.typeName);
        if (!variable) continue;  // the asset was checked; a type unregistered since is left out
        variable->name(def.name);
        if (std::string error = TaskFieldReader::ReadValue(variable->ValueField("value"), def.valueJson, &resolver);
            !error.empty())
            Log::Warning("tree " + asset->assetPath() + ": variable '" + def.name + "': " + error);
        m_variables.push_back(std::move(variable));
    }
}

const std::vector<std::unique_ptr<SharedVariable>>& BehaviourTree::variables() {
    MakeVariables();
    return m_variables;
}

SharedVariable* BehaviourTree::GetVariable(const std::string& name) {
    for (auto& v : variables())
        if (v->name() == name) return v.get();
    return nullptr;
}

void BehaviourTree::ResetVariables() {
    m_variablesFrom = nullptr;
    auto old = std::move(m_variables);
    MakeVariables();
    // Inputs stay bound to the variables they were bound to: copy the fresh values over.
    for (auto& fresh : m_variables)
        for (auto& v : old)
            if (v->name() == fresh->name()) v->CopyValueFrom(*fresh);
    m_variables = std::move(old);
    m_variablesFrom = tree.get();
}

// ---- running ----

bool BehaviourTree::Build() {
    // Built already, or failed already (said once, not every tick).
    if (m_builtFrom == tree.get() && (m_root || !tree || m_buildFailed)) return m_root != nullptr;
    Stop();
    m_root.reset();
    m_awoken = false;
    m_builtFrom = tree.get();
    if (!tree) return false;
    MakeVariables();
    m_root = TreeBuilder::Build(*this, *tree, [this](const std::string& name) { return GetVariable(name); });
    m_buildFailed = !m_root;
    return m_root != nullptr;
}

void BehaviourTree::EnableBehavior() { m_switchedOn = true; }

void BehaviourTree::DisableBehavior() {
    Stop();
    m_switchedOn = false;
}

void BehaviourTree::Stop() {
    if (m_root) m_root->Abort();
    if (m_status == TaskStatus::Running) m_status = TaskStatus::Inactive;
}

void BehaviourTree::OnEnable() {
    if (startWhenEnabled) EnableBehavior();
}

void BehaviourTree::OnDisable() {
    if (pauseWhenDisabled) return;  // the running tasks wait for the next enable
    Stop();
    m_switchedOn = false;
}

void BehaviourTree::Update() {
    if (Time::timeScale() == 0) return;
    Tick();
}

void BehaviourTree::Tick() {
    if (!m_switchedOn || !Build()) return;
    if (!m_awoken) {
        m_awoken = true;
        ForEachTask(m_root.get(), [](Task& t) { t.OnAwake(); });
    }
    if (m_status != TaskStatus::Running && m_runsCompleted > 0 && resetValuesOnRestart) ResetVariables();
    m_status = m_root->Tick();
    if (m_status != TaskStatus::Running) Complete(m_status);
}

void BehaviourTree::Complete(TaskStatus status) {
    ++m_runsCompleted;
    m_sightCache.Clear();
    ForEachTask(m_root.get(), [](Task& t) { t.OnTreeComplete(); });
    completed.Raise(status);
    if (!restartWhenComplete) m_switchedOn = false;
}

std::vector<Task*> BehaviourTree::ActiveTasks() const {
    std::vector<Task*> active;
    ForEachTask(m_root.get(), [&](Task& t) {
        if (t.isRunning()) active.push_back(&t);
    });
    return active;
}

std::vector<std::string> BehaviourTree::RunningTaskPaths() const {
    std::vector<std::string> paths;
    if (m_root) CollectRunningPaths(*m_root, "", paths);
    return paths;
}

}  // namespace eng::bt
