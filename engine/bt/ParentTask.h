#pragma once
// A task with children: composites (several) and decorators (one). The tree asset gives the
// children in order; a parent runs them through Tick and stops them through Abort.
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace eng::bt {

class ParentTask : public Task {
public:
    void AddChild(std::unique_ptr<Task> child);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Task* child(int index) const { return m_children[index].get(); }
    const std::vector<std::unique_ptr<Task>>& children() const { return m_children; }
    // Fewest and most children the type takes (checked when a tree asset is read).
    virtual int MinChildren() const { return 1; }
    virtual int MaxChildren() const { return 1 << 30; }

protected:
    void AbortChildren() override;

private:
    std::vector<std::unique_ptr<Task>> m_children;
};

}  // namespace eng::bt
