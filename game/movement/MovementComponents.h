#pragma once

namespace cat {

// Registers the steered cat's movement and the follow helper, and the methods animation events
// call on them.
void RegisterMovementComponents();

}  // namespace cat
