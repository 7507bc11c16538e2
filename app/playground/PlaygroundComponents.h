#pragma once
// The components of the "PhysicsPlayground" scene, the engine's show room.
namespace app {

void RegisterPlaygroundComponents();

}  // namespace app
