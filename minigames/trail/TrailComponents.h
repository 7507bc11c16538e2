#pragma once

namespace Brooktail {

// Registers every component of the flock-trail mini-game (each class registers the reset of its own statics).
void RegisterTrailComponents();

}  // namespace Brooktail
