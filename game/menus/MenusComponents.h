#pragma once
// Registers the menu components with the scene loader.
namespace cat {

void RegisterMenusComponents();

}  // namespace cat
