#pragma once
// A parent that runs its children one at a time, in an order chosen when it begins (asset order,
// or shuffled by the random composites). After each child's answer it goes on to the next child
// or answers at once (see Continues); when every child has run it answers Completion().
//
// Conditional aborts (abortType): while a child is running, the conditionals that already
// answered are asked again each tick before it runs on —
//   Self:          this composite's own earlier conditionals;
//   LowerPriority: the earlier conditionals of this composite, asked by its parent while the
//                  parent runs a later child (a branch of lower priority).
// An answer that changed stops the running branch (its tasks get OnEnd) and the composite
// resumes at that conditional with its new answer.
#include <vector>

#include "engine/bt/AbortType.h"
#include "engine/bt/ParentTask.h"

namespace eng::bt {

class Composite : public ParentTask {
public:
    AbortType abortType = AbortType::None;

    // Position (in this run's order) of the child running or next to run.
    int position() const { return m_pos; }
    // For the parent's lower-priority check: asks the conditionals that answered in the last run
    // again; on a change prepares the next begin to resume there and answers true.
    bool ConditionChanged();

protected:
    void Begin() override;
    TaskStatus Run() override;
    // Whether an answer of a child lets the composite go on to the next one.
    virtual bool Continues(TaskStatus childStatus) const = 0;
    // The answer once every child has run.
    virtual TaskStatus Completion() const = 0;
    // Fills `order` (child indices, asset order on entry) for a new run.
    virtual void ChooseOrder(std::vector<int>& /*order*/) {}

    Task* ChildAt(int pos) const { return child(m_order[pos]); }
    std::vector<int> m_order;
    std::vector<TaskStatus> m_results;  // per position, this run's answers

private:
    bool CheckSelfAbort();
    bool CheckLowerPriorityAborts();
    // The answer at `pos` changed to `status`: what runs is stopped, the run resumes there.
    void ResumeAt(int pos, TaskStatus status);
    int m_pos = 0;
    TaskStatus m_pending = TaskStatus::Inactive;  // an answer already known for the child at m_pos
    bool m_resume = false;
    int m_resumePos = 0;
    TaskStatus m_resumeStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
