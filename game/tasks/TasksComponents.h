#pragma once
namespace cat {

// The StateController component and every task type of the cat's behaviour tree.
void RegisterTasksComponents();

}  // namespace cat
