#pragma once

namespace eng::bt {

// Registers the BehaviourTree component, the tree-asset loader, the built-in variable types and
// the built-in tasks (composites, decorators, the movement pack).
void RegisterBehaviourTreeComponents();

}  // namespace eng::bt
