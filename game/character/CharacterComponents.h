#pragma once

namespace cat {

// Registers the cat's controller, sounds and movement with the scene loader, and the methods
// that animation events and buttons call on them.
void RegisterCharacterComponents();

}  // namespace cat
