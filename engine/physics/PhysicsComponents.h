#pragma once

namespace eng {

// Registers the physics components for scene and template files.
void RegisterPhysicsComponents();

}  // namespace eng
