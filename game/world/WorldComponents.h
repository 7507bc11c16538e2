#pragma once

namespace cat {

// Registers the scene dressing: the pool's water, the effects that switch themselves off, and
// the room's restyle menu with its texture, colour and light changers.
void RegisterWorldComponents();

}  // namespace cat
