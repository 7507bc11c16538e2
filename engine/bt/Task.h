#pragma once
// A node of a behaviour tree. The hooks, as the tree calls them:
//
//   OnReset      once when the task is made, before the asset's values are applied (put the
//                inputs' defaults here); tools may call it again
//   OnAwake      once, when its tree first starts
//   OnStart      each time the task begins
//   OnUpdate     every tick while it runs: Running, Success or Failure
//   OnEnd        when it stops: it finished, or a conditional abort or the tree stopped it
//   OnTreeComplete  when the whole tree has finished a run (caches are cleared here)
//
// Designer-set inputs are fields, declared through VisitFields like a component's; a Shared<T>
// field may be bound to a tree variable (see Shared.h). A task type is registered by its name
// (TaskRegistry) and named by it in tree assets.
#include <string>

#include "engine/bt/TaskStatus.h"
#include "engine/core/Co.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace eng::bt {

class BehaviourTree;
class ParentTask;

class Task {
public:
    virtual ~Task() = default;
    virtual const char* TypeName() const = 0;
    virtual void VisitFields(FieldVisitor&) {}

    virtual void OnReset() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnTreeComplete() {}

    // The tree running this task, its object and that object's components.
    BehaviourTree& Owner() const { return *m_owner; }
    GameObject& gameObject() const;
    Transform& transform() const;
    template <class T>
    T* GetComponent() const;
    // Timed sequences run on the tree's object (they stop with it).
    CoHandle StartCoroutine(Co sequence);
    void StopCoroutine(CoHandle handle);

    // The asset's "name" for the node, else its type name.
    const std::string& name() const { return m_name; }
    ParentTask* parent() const { return m_parent; }
    TaskStatus status() const { return m_status; }
    bool isRunning() const { return m_running; }

    // One step: begins the task if it is not running, runs it, ends it when it is done.
    TaskStatus Tick();
    // Ends the task (and what runs below it) without a result; nothing happens when it is idle.
    void Abort();
    // Whether the task's answer can be asked again while another runs (conditional aborts),
    // and that answer. Only conditionals, and decorators that merely map their child's answer.
    virtual bool CanReevaluate() const { return false; }
    virtual TaskStatus Reevaluate() { return OnUpdate(); }

protected:
    // What one step does: a leaf updates, a parent runs its children.
    virtual TaskStatus Run() { return OnUpdate(); }
    // Called before OnStart each time the task begins, and after OnEnd or an abort.
    virtual void Begin() {}
    virtual void AbortChildren() {}

private:
    friend class BehaviourTree;
    friend class ParentTask;
    friend class TreeBuilder;
    BehaviourTree* m_owner = nullptr;
    ParentTask* m_parent = nullptr;
    std::string m_name;
    TaskStatus m_status = TaskStatus::Inactive;
    bool m_running = false;
};

}  // namespace eng::bt

template <class T>
T* eng::bt::Task::GetComponent() const {
    return gameObject().GetComponent<T>();
}

// Declares a task type's registered name: its class name, or another name for tree assets.
#define PAW_TASK(Type) PAW_TASK_AS(Type, #Type)
#define PAW_TASK_AS(Type, Name)                                 \
public:                                                         \
    static constexpr const char* kTypeName = Name;              \
    const char* TypeName() const override { return kTypeName; } \
                                                                \
public:
