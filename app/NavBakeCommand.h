#pragma once
// `pawvella bake-nav --scene InDoorScene --out assets/scenes/InDoorScene.navmesh`: loads the
// scene headless and bakes the navigation mesh of its NavMeshSurface into the file (the scene
// generators in tools/ run it after writing a walkable scene). One line on success; an error
// (no such scene, no surface, nothing walkable, an unwritable file) is one line and exit 1.
namespace app {

int RunNavBakeCommand(int argc, char** argv);

}  // namespace app
