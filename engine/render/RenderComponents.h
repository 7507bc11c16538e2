#pragma once
namespace eng {
// Makes the render module known to scene files (called once by the program): its components
// and the loaders of its assets (PNG/JPEG textures, JSON materials).
void RegisterRenderComponents();
}  // namespace eng
