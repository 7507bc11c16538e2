#pragma once

namespace cat {

// Registers the scene dressing: the pool's water and the effects that switch themselves off.
void RegisterWorldComponents();

}  // namespace cat
