#pragma once

namespace Brooktail {

// Registers every component of the flock-trail mini-game and the reset of its statics.
void RegisterTrailComponents();

}  // namespace Brooktail
