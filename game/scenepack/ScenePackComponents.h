#pragma once

namespace cat::scenepack {

// Registers the scene pack: the wild animals, the themed level's manager, doors, lever and
// traps, and the small camera and placement helpers.
void RegisterScenePackComponents();

}  // namespace cat::scenepack
